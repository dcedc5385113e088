#pragma once

#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "zebitems/model/function/name_lists.h"
#include "zebitems/model/view/view_item.h"

struct Offer;

/// A view or report while it is being designed. Nothing is stored before save().
///
/// Most controls have no caption of their own, and are named by a text control to their left. The design
/// treats the two as one: such a label is not listed, and moves and goes with its control.
class Design {
public:
    using Control = AControlDefSubItem;

    /// A view that was never stored is given a size to start with.
    explicit Design(RecPtr<AItemViewItem> view);

    /// Whoever changes it or a control directly calls setChanged() on it.
    AItemViewItem& view() const { return *view_; }
    bool isStored() const { return view_->recNum != 0; }

    // Controls

    /// In tab order, without the labels.
    std::vector<Control*> controls() const;
    /// The smallest control that covers a point measured from the top left corner, or null.
    Control* controlAt(QPoint point) const;
    /// Places a new control below the others; in a report, below those of the section of `near`, which may be
    /// null. Null, with a message, when the view is full.
    Control* add(const Offer& offer, const Control* near);
    void remove(Control& control);
    /// Swaps it with its neighbour in the tab order: -1 earlier, 1 later. False when there is none.
    bool reorder(Control& control, int step);
    /// From the top left corner. A section takes its controls along, and the form grows to hold them.
    void place(Control& control, const QRect& rect);

    /// The text control that names it, or null.
    Control* labelOf(const Control& control) const;
    ZEBString caption(const Control& control) const;
    void setCaption(Control& control, const ZEBString& text);
    /// What to call it in a list or a message.
    ZEBString title(const Control& control) const;

    // Fields

    /// The type whose records it shows or prints; 0 for a type that the save will make, or in a report any.
    RecType type() const;
    void setType(RecType type);
    /// The type whose fields the control can show, which in a report depends on its section.
    RecType typeAt(const Control& control) const;
    /// Whether the view gives its type a name and an icon.
    bool definesType() const;
    /// Whether a save can add fields to the type and change them.
    bool editsFields() const;
    ZEBInt dataStringId() const;
    void setDataStringId(ZEBInt id) { dataStringId_ = id; }

    /// The existing fields that the control can show.
    NamedValues fieldsFor(const Control& control) const;
    /// With 0 the control of a view gets a new field at the save.
    void bind(Control& control, FieldNum number);
    /// Call after changing the control's copy of its field: the change is to reach the field itself.
    void fieldEdited(const Control& control);

    // Saving

    struct Fault {
        ZEBString text;
        /// Null when it is the view's own.
        Control* control = nullptr;
    };
    /// What the user must put right first.
    std::optional<Fault> findFault() const;
    /// The existing fields that are to hold another kind of value.
    QStringList retypedFields() const;
    /// Stores the view, its type's fields and, the first time, their icons: all or nothing. A stored view
    /// that was not changed is left alone.
    [[nodiscard]] ResultCode save();

private:
    void pairLabels();
    Control* addLabel(Control& control);
    void placeSection(Control& section, int height);
    void closeGap(const QRect& left);
    /// The first control that is bound to the field, or null.
    const Control* controlFor(FieldNum number) const;
    void bindToUnprintedField(Control& control);
    ResultCode prepareDefinition();
    ResultCode addIcons(bool isNewType);

    RecPtr<AItemViewItem> view_;
    std::map<const Control*, Control*> labels_;
    std::set<FieldNum> editedFields_;
    std::optional<ZEBInt> dataStringId_;
};
