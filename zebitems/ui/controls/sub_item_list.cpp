/*
 * Shows the sub-records of an array as lines of text and opens them in windows of their own.
 * setGeneralValue hands the array to loadItemList, openItem starts a window on one of its records,
 * and each save comes back through updateItemList while the same array is shown. The Add New
 * button takes the same path with number 0.
 */
#include "zebitems/ui/controls/sub_item_list.h"

#include "zebitems/model/item/definition_item.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/message_boxes.h"

ZEBListBoxWithTitle::ZEBListBoxWithTitle(const Place& where, int headingId)
    : ZEBListBox(where), header_(*this, where) {
    header_.addHeading(headingId);
    onEnter([this] {
        // The list can be destroyed while openItem runs, so `this` is not touched afterwards
        // unless the pointer is still set.
        const QPointer<QWidget> alive = this;
        openItem(selectedHandle());
        if (alive) setFocus();
    });
}

ZEBString ZEBListBoxWithTitle::entryText(const ZEBRec& rec) const {
    // simplified() turns line breaks and runs of blanks into single spaces, which keeps an entry
    // on one line.
    return rec.dataString(fields.empty() ? nullptr : &fields).simplified();
}

void ZEBListBoxWithTitle::loadItemList(ZEBRecArray& array) {
    array_.reset(&array);
    removeAll();
    for (const ZEBSubRec& rec : array) addAsLastWithHandle(entryText(rec), rec.recNum);
}

void ZEBListBoxWithTitle::updateItemList(const ZEBRec& rec) {
    int insertAt = 0;
    // When the record is not listed, the call leaves in insertAt the place for its new entry.
    const int index = locateHandle(rec.recNum, &insertAt);
    if (rec.isDeleted()) {
        if (index >= 0) removeEntry(index);
    } else if (index >= 0) {
        setItemText(index, entryText(rec));
    } else {
        insertWithHandle(insertAt, entryText(rec), rec.recNum);
    }
}

void ZEBListBoxWithTitle::openItem(RecNum number) {
    if (!itemArray()) return;
    if (number == 0 && locked_) {
        MessageBeep();
        return;
    }
    BrowseSubItems(*itemArray(), number, OpenedFrom(*this, [this](const ZEBRec& rec) {
        if (array_.holds(rec)) updateItemList(rec);
    }));
}

void ZEBListBoxWithTitle::setGeneralValue(FieldRef value) {
    if (auto* array = ShownArray::from(value, "ZEBSubItemList::setValue")) loadItemList(*array);
}

void ZEBListBoxWithTitle::getValue(FieldRef value) {
    ShownArray::from(value, "ZEBSubItemList::getValue");
}

bool ZEBListBoxWithTitle::hasValueChanged(FieldRef value) {
    ShownArray::from(value, "ZEBSubItemList::hasValueChanged");
    return false;
}

void ZEBListBoxWithTitle::lockInput(bool locked) {
    locked_ = locked;
    header_.lockButton(locked);
}

ZEBSubItemList::ZEBSubItemList(const Place& where, int buttonId) : ZEBListBoxWithTitle(where, buttonId) {
    header_.addButton(buttonId, addNewCaption, [this] { openItem(0); });
}

void ZEBSubItemList::setExtraName(const ZEBString& text) {
    header_.setCaption(text.isEmpty() ? addNewCaption : text);
}

void ZEBSubItemList::deleteItemList(ZEBRecArray* array) {
    if (!array) array = itemArray();
    if (!Check(array, "itemArray != NULL")) return;
    // The owner is marked before the array is cleared, and only if there is something to remove,
    // so clearing an empty array does not make the record look changed.
    if (array->count() > 0 && array->ownerRec()) array->ownerRec()->setChanged();
    array->clear();
    loadItemList(*array);
}

void ZEBSubItemList::loadFieldArrayDefault(RecType type) {
    // Besides keeping the caller's choice, this stops a second call from appending the fields
    // twice.
    if (!fields.empty()) return;
    // A type's number is also the record number of its definition, and below, a field definition's
    // record number is the field's number.
    const auto definition = FetchItem<AItemDefItem>(type);
    if (!definition) return;
    for (const AFieldDefSubItem& field : definition->fieldDefs) {
        fields.push_back(static_cast<FieldNum>(field.recNum));
    }
}
