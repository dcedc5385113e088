/*
 * Gives forms their buttons. The push buttons pass their id to the surrounding widgets when
 * clicked, while the check box and the radio buttons edit a ZEBInt field. For those,
 * setGeneralValue() shows the field, hasValueChanged() compares the shown state with it, and
 * getValue() writes when the two differ. User changes come from Qt's clicked signals, which
 * setChecked() does not emit, so showing a record announces no change.
 */
#include "zebprog/ui/buttons.h"

#include <QButtonGroup>
#include <QKeyEvent>

#include "zebprog/core/check.h"
#include "zebprog/ui/commands.h"
#include "zebprog/ui/pictures.h"
#include "zebprog/ui/resources.h"

namespace {

constexpr QSize usualPictureSize(22, 22);
constexpr QSize pictureMargin(6, 6);

void SendIdOnClick(QAbstractButton* button, int id) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, id] { SendCommandToParents(button, id); });
}

/// Enter presses the button that has the focus, rather than the window's default one.
bool ClickOnEnter(QAbstractButton& button, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return false;
    button.click();
    return true;
}

// Gives null for a field of another type once Check() has returned, so callers test for it.
ZEBInt* IntegerOf(FieldRef value) {
    ZEBInt* integer = value.as<ZEBInt>();
    Check(integer, "FieldType == FIELD_TYPE_INT", "Illegal Field Type for a check box or radio button");
    return integer;
}

}  // namespace

ZEBPushButton::ZEBPushButton(const Place& where, const ZEBString& text) : ControlOf(where) {
    if (!text.isEmpty()) setText(text);
    SendIdOnClick(this, where.id);
}

void ZEBPushButton::keyPressEvent(QKeyEvent* event) {
    if (!ClickOnEnter(*this, *event)) QPushButton::keyPressEvent(event);
}

ZEBGraphicPushButton::ZEBGraphicPushButton(const Place& where, int pictureId) : ControlOf(where) {
    setBitmap(pictureId ? pictureId : where.id);
    setUp();
}

ZEBGraphicPushButton::ZEBGraphicPushButton(const Place& where, const QPixmap& bitmap) : ControlOf(where) {
    setIcon(bitmap);
    setUp();
}

void ZEBGraphicPushButton::setUp() {
    // A form size of 30 by 28 leaves 24 by 22 for the picture; one without width or height falls
    // back to 22 by 22.
    const QSize stored(formRect().width, formRect().height);
    setIconSize(stored.isEmpty() ? usualPictureSize : stored - pictureMargin);
    SendIdOnClick(this, controlId());
}

void ZEBGraphicPushButton::setBitmap(int pictureId) {
    pictureId_ = pictureId;
    setIcon(LoadPicture(pictureId));
    const Picture* picture = FindPicture(pictureId);
    setToolTip(picture ? picture->tip : ZEBString());
    setAccessibleName(toolTip());
}

void ZEBGraphicPushButton::keyPressEvent(QKeyEvent* event) {
    if (!ClickOnEnter(*this, *event)) QToolButton::keyPressEvent(event);
}

ZEBCheckBox::ZEBCheckBox(const Place& where, CheckBoxOptions options)
    : ControlOf(where), mask_(options.mask), inverted_(options.inverted) {
    notifiesChanges = options.notifiesChanges;
    onSelect([this] { notifyChanged(); });
}

bool ZEBCheckBox::isCheckedFor(std::int32_t value) const {
    // With a mask, one set bit is enough: value 6 with mask 4 gives 4, so a plain box is checked
    // and an inverted one is not.
    const bool isSet = (mask_ ? value & mask_ : value) != 0;
    return isSet != inverted_;
}

std::int32_t ZEBCheckBox::value() const {
    // The reverse of isCheckedFor(): a cleared plain box and a checked inverted one give 0.
    if (isChecked() == inverted_) return 0;
    return mask_ ? mask_ : 1;
}

void ZEBCheckBox::setValue(std::int32_t value) {
    setChecked(isCheckedFor(value));
}

void ZEBCheckBox::onSelect(std::function<void()> handler) {
    connect(this, &QCheckBox::clicked, this, std::move(handler));
}

void ZEBCheckBox::setGeneralValue(FieldRef value) {
    if (const ZEBInt* field = IntegerOf(value)) setValue(*field);
}

void ZEBCheckBox::getValue(FieldRef value) {
    ZEBInt* field = IntegerOf(value);
    // A field that already matches is left alone, so 5 in a checked box without a mask stays 5
    // instead of turning into 1.
    if (!field || isChecked() == isCheckedFor(*field)) return;
    // Field 0x13 with mask 0x2 and a plain box just cleared: 0x11 remains of the other bits, and
    // value() adds 0.
    const std::int32_t otherBits = mask_ ? *field & ~mask_ : 0;
    *field = otherBits | this->value();
}

bool ZEBCheckBox::hasValueChanged(FieldRef value) {
    const ZEBInt* field = IntegerOf(value);
    return field && isChecked() != isCheckedFor(*field);
}

ZEBRadioButton::ZEBRadioButton(const Place& where, bool notifies) : ControlOf(where) {
    notifiesChanges = notifies;
    connect(this, &QRadioButton::clicked, this, [this] { notifyChanged(); });
}

void ZEBRadioButton::setGeneralValue(FieldRef value) {
    const ZEBInt* field = IntegerOf(value);
    if (!field) return;
    // An exclusive button can neither be cleared nor be set without clearing others that the record has set.
    setAutoExclusive(false);
    setChecked(*field != 0);
    setAutoExclusive(true);
}

void ZEBRadioButton::getValue(FieldRef value) {
    // hasValueChanged() is false for a field that is no integer, so the pointer is not null here.
    // A 3 stays 3 while the button is on.
    if (ZEBRadioButton::hasValueChanged(value)) *value.as<ZEBInt>() = isChecked();
}

bool ZEBRadioButton::hasValueChanged(FieldRef value) {
    const ZEBInt* field = IntegerOf(value);
    return field && isChecked() != (*field != 0);
}

ZEBRadioButtonGroup::ZEBRadioButtonGroup(const Place& where, const std::vector<int>& otherIds)
    : ControlOf(where), group_(new QButtonGroup(this)) {
    group_->addButton(this, 1);
    Place next = where;
    for (int number = 1; const int id : otherIds) {
        // Counted for id 0 too, so that numbers follow the position in the list: ids 101, 0, 103
        // become buttons 2 and 4.
        ++number;
        next.id = id;
        if (id) group_->addButton(new ControlOf<QRadioButton>(next), number);
    }
    // A single button has no other that could turn it off.
    group_->setExclusive(group_->buttons().size() > 1);
    connect(group_, &QButtonGroup::idClicked, this, [this] { notifyChanged(); });
}

ZEBRadioButtonGroup::~ZEBRadioButtonGroup() {
    // buttons() gives a copy of the list, so the loop is not upset when a deleted button leaves
    // the group. This button is skipped because it is already being destroyed.
    for (QAbstractButton* button : group_->buttons()) {
        if (button != this) delete button;
    }
}

int ZEBRadioButtonGroup::value() const {
    for (QAbstractButton* button : group_->buttons()) {
        if (button->isChecked()) return group_->id(button);
    }
    return 0;
}

void ZEBRadioButtonGroup::setValue(int number) {
    const bool exclusive = group_->exclusive();
    // An exclusive group refuses to clear its checked button, so 0 could not be shown.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons()) button->setChecked(group_->id(button) == number);
    group_->setExclusive(exclusive);
}

int ZEBRadioButtonGroup::shownFor(int number) const {
    // With three buttons a field of 7 shows none on; comparing with 0 rather than 7 keeps
    // getValue() from overwriting it.
    return group_->button(number) ? number : 0;
}

void ZEBRadioButtonGroup::setGeneralValue(FieldRef value) {
    if (const ZEBInt* field = IntegerOf(value)) setValue(*field);
}

void ZEBRadioButtonGroup::getValue(FieldRef value) {
    if (ZEBRadioButtonGroup::hasValueChanged(value)) *value.as<ZEBInt>() = this->value();
}

bool ZEBRadioButtonGroup::hasValueChanged(FieldRef value) {
    const ZEBInt* field = IntegerOf(value);
    return field && this->value() != shownFor(*field);
}

void ZEBRadioButtonGroup::lockInput(bool locked) {
    for (QAbstractButton* button : group_->buttons()) button->setEnabled(!locked);
}
