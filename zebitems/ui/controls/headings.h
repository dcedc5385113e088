#pragma once

#include <QPointer>

#include <functional>

#include "zebprog/ui/buttons.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/static_controls.h"

// The labels and buttons that stand next to a control. They are the control's siblings, and go when it goes.

/// Makes a label that names `control`. It has no place yet.
ZEBStaticText* MakeHeading(ZEBControl& control, int id, const ZEBString& text);

/// An entry field with a label to its left.
class ZEBEntryFieldWithHeading : public ZEBEntryField {
public:
    /// With an empty `heading` it has no label.
    ZEBEntryFieldWithHeading(const Place& where, EntryOptions options, const ZEBString& heading);

    /// An empty text hides the label. A field that has none stays without.
    void setHeading(const ZEBString& text);
    void moveTo(FormRect rect) override;
};

/// Where an entry field's label would reach beyond the form's edge or into its neighbour, as it may in a font
/// wider than the designer's, takes the missing room from the field.
void FitSideHeadings(const QWidget& form);

/// The line along a control's top edge: a heading on the left and a button on the right, either optional.
/// In a dialog, the resource has the heading and places the button.
class ControlHeader {
public:
    ControlHeader(ZEBControl& control, const Place& where) : control_(control), where_(where) {}

    void addHeading(int id);
    /// The button runs `action` and then takes the focus.
    void addButton(int id, const ZEBString& caption, std::function<void()> action);

    void setHeading(const ZEBString& text);
    /// Also makes the button just wide enough for it.
    void setCaption(const ZEBString& caption);
    /// Null without one.
    ZEBPushButton* button() const { return button_; }
    /// Disables the button, or enables it again.
    void lockButton(bool locked);

private:
    void arrange();

    ZEBControl& control_;
    Place where_;
    QPointer<ZEBStaticText> heading_;
    QPointer<ZEBPushButton> button_;
    bool fitsCaption_ = false;
};

inline constexpr auto addNewCaption = "Add New";
