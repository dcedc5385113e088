#include "zebprog/ui/list_box.h"

#include <QKeyEvent>

#include <algorithm>

#include "zebprog/core/check.h"

namespace {

constexpr int handleRole = Qt::UserRole;
constexpr QSize usualSize(240, 100);

ZEBInt* HandleOf(FieldRef value) {
    ZEBInt* handle = value.as<ZEBInt>();
    Check(handle, "FieldType == FIELD_TYPE_INT", "Illegal Field Type in ZEBListBox");
    return handle;
}

}  // namespace

ZEBListBox::ZEBListBox(const Place& where) : ControlOf(where) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (enter_) enter_();
    });
}

int ZEBListBox::addAsLastWithHandle(const ZEBString& text, Handle handle) {
    return insertWithHandle(count(), text, handle);
}

int ZEBListBox::insertWithHandle(int index, const ZEBString& text, Handle handle) {
    index = std::clamp(index, 0, count());
    insertItem(index, text);
    item(index)->setData(handleRole, handle);
    return index;
}

void ZEBListBox::removeEntry(int index) {
    delete takeItem(index);
}

ZEBString ZEBListBox::itemText(int index) const {
    return item(index) ? item(index)->text() : ZEBString();
}

void ZEBListBox::setItemText(int index, const ZEBString& text) {
    if (item(index)) item(index)->setText(text);
}

Handle ZEBListBox::handleAt(int index) const {
    return item(index) ? item(index)->data(handleRole).toUInt() : 0;
}

int ZEBListBox::locateHandle(Handle handle, int* insertAt) const {
    int found = -1;
    int firstGreater = count();
    for (int index = count() - 1; index >= 0; --index) {
        if (handleAt(index) == handle) found = index;
        if (handleAt(index) > handle) firstGreater = index;
    }
    if (insertAt) *insertAt = firstGreater;
    return found;
}

void ZEBListBox::select(int index) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

Handle ZEBListBox::selectedHandle() const {
    const auto selected = selectedItems();
    return selected.isEmpty() ? 0 : handleAt(row(selected.front()));
}

void ZEBListBox::setGeneralValue(FieldRef value) {
    if (const ZEBInt* handle = HandleOf(value)) select(locateHandle(handle->asRecNum()));
}

void ZEBListBox::getValue(FieldRef value) {
    if (ZEBListBox::hasValueChanged(value)) *value.as<ZEBInt>() = selectedHandle();
}

bool ZEBListBox::hasValueChanged(FieldRef value) {
    const ZEBInt* handle = HandleOf(value);
    // A handle that is not listed shows as no selection, and stays until something is selected.
    return handle && selectedHandle() != handleAt(locateHandle(handle->asRecNum()));
}

QSize ZEBListBox::sizeHint() const {
    return usualSize;
}

void ZEBListBox::keyPressEvent(QKeyEvent* event) {
    if (enter_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Tabbing into a list marks an entry without selecting it.
        select(currentRow());
        enter_();
    } else {
        QListWidget::keyPressEvent(event);
    }
}
