#pragma once

#include <QLabel>
#include <QPointer>

#include <optional>

#include "zebprog/core/field_ref.h"
#include "zebprog/ui/placement.h"

class ZEBRecView;

/// What a record view needs of a control to show a value in it and read it back.
class ZEBControl {
public:
    /// What the view hands to the value operations.
    enum class Binding {
        none,           ///< Nothing: it never calls them.
        field,          ///< The bound field; without one it does not call them.
        record,         ///< The whole record.
        recordDisplay,  ///< The whole record, to setGeneralValue() only.
    };

    virtual ~ZEBControl() = default;

    // By default each of the three fails a check and leaves the value alone.
    virtual void setGeneralValue(FieldRef value);
    virtual void getValue(FieldRef value);
    virtual bool hasValueChanged(FieldRef value);
    virtual QWidget* controlWindow() = 0;

    virtual Binding binding() const { return Binding::none; }
    /// When what was typed is no value of the control's type, the form expected: "a date such as ...".
    virtual std::optional<ZEBString> inputFault() const { return std::nullopt; }
    /// What a message about bad input says first: "The text in "Born"", `called` being the control's name.
    virtual ZEBString inputSubject(const ZEBString& called) const;
    /// May give the bound field of a new record the control's default, before the record is shown.
    virtual void initNewValue(FieldRef) {}
    /// Announces an edit that the user has not ended yet by leaving the control.
    virtual void finishEditing() {}
    /// Keeps the user from changing the value. By default it disables the control's window.
    virtual void lockInput(bool locked);
    /// Whether the control changes the record without a field to show, as a button whose function edits it
    /// does. The view then locks it with the fields, while the record is only shown.
    virtual bool changesRecord() const { return false; }

    /// The user's changes are told to the browse handlers (ZEBBrowseHandler::controlChanged).
    bool notifiesChanges = false;

    int controlId();
    /// The view whose window the control lies in, or null.
    ZEBRecView* view();
    /// Where At() or moveTo() put the control; empty for one in a layout.
    const FormRect& formRect() const { return formRect_; }
    virtual void moveTo(FormRect rect);
    /// The label that names the control in messages, or null. A dialog sets it; set it for a heading.
    QLabel* label() const { return label_; }
    void setLabel(QLabel* label);

    /// False when inputFault() finds one, after telling the user and taking the focus. The message names the
    /// control by its label, or without one as `name`.
    bool checkInput(const ZEBString& name = {});
    /// Tells the user as checkInput() does that the text is not valid, and what to enter instead.
    void reportInputFault(const ZEBString& expected, const ZEBString& name = {});

protected:
    /// Gives the control's window its id and place. Its constructor calls this.
    void place(const Place& where);
    /// A control calls this when the user has changed it.
    void notifyChanged();

private:
    FormRect formRect_;
    QPointer<QLabel> label_;
};

/// Gives a text that cannot be changed the form's own colour, so that it does not look as if it could be
/// typed into; or with false the usual look again. The text stays readable and can still be selected and
/// copied.
void ShowReadOnly(QWidget& edit, bool readOnly);

/// A label or caption as it reads: without the "&" that marks its Alt key.
ZEBString WithoutMnemonic(const ZEBString& text);

/// A Qt widget that is a control. It shows even when it is made after its parent has appeared.
template <class Widget>
class ControlOf : public Widget, public ZEBControl {
public:
    explicit ControlOf(const Place& where) : Widget(where.parent) { place(where); }

    QWidget* controlWindow() final { return this; }
};
