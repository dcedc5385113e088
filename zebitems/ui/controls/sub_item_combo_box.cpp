/*
 * Lists the sub-records of an array by their brief text and opens a window to add another.
 * setGeneralValue has to supply the array first, since addNew does nothing without one.
 */
#include "zebitems/ui/controls/sub_item_combo_box.h"

ZEBSubItemComboBox::ZEBSubItemComboBox(const Place& where, int buttonId)
    : ZEBComboBox(where), header_(*this, where) {
    header_.addButton(buttonId, addNewCaption, [this] { addNew(); });
}

void ZEBSubItemComboBox::setGeneralValue(FieldRef value) {
    ZEBRecArray* array = ShownArray::from(value, "ZEBSubItemComboBox::setValue");
    if (!array) return;
    array_.reset(array);
    removeAll();
    for (const ZEBSubRec& rec : *array) {
        addAscendingWithHandle(rec.dataString(nullptr, DataForm::brief), rec.recNum);
    }
}

void ZEBSubItemComboBox::getValue(FieldRef value) {
    // Nothing is written back; the call only checks that the field is an array.
    ShownArray::from(value, "ZEBSubItemComboBox::getValue");
}

bool ZEBSubItemComboBox::hasValueChanged(FieldRef value) {
    ShownArray::from(value, "ZEBSubItemComboBox::hasValueChanged");
    return false;
}

void ZEBSubItemComboBox::lockInput(bool locked) {
    locked_ = locked;
    header_.lockButton(locked);
}

void ZEBSubItemComboBox::addNew() {
    if (!array_.get() || locked_) return;
    BrowseSubItems(*array_.get(), newItem, OpenedFrom(*this, [this](const ZEBRec& rec) {
        // The window can still save after the box has moved on to another array, and such a record
        // must not enter this list.
        if (array_.holds(rec)) updateRecInList(rec, rec.dataString(nullptr, DataForm::brief), false);
    }));
}
