#pragma once

#include "zebitems/ui/controls/headings.h"
#include "zebitems/ui/controls/list_handler.h"
#include "zebprog/ui/list_box.h"

/// Lists the sub-records of an array under a heading. Enter or a double click opens one in its own window,
/// where it is edited in place, so the list itself never reports a change.
class ZEBListBoxWithTitle : public ZEBListBox {
public:
    ZEBListBoxWithTitle(const Place& where, int headingId);

    /// The fields that an entry shows; when empty, those of the type's own data string.
    ZEBIntArray fields;

    /// Null until a record is shown.
    ZEBRecArray* itemArray() const { return array_.get(); }
    void setHeading(const ZEBString& text) { header_.setHeading(text); }
    void loadItemList(ZEBRecArray& array);
    /// Adds, renames or removes the entry of a sub-record that was saved.
    void updateItemList(const ZEBRec& rec);

    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    /// Locks only the adding of entries. The entries still open, to be read, in windows that are locked too.
    void lockInput(bool locked) override;

protected:
    /// Number 0 opens a new sub-record, unless the list is locked.
    void openItem(RecNum number);

    ControlHeader header_;

private:
    ZEBString entryText(const ZEBRec& rec) const;

    ShownArray array_;
    bool locked_ = false;
};

/// The same with an Add New button.
class ZEBSubItemList : public ZEBListBoxWithTitle {
public:
    /// `buttonId` is also the heading's.
    ZEBSubItemList(const Place& where, int buttonId);

    /// The button's caption; "Add New" for an empty text.
    void setExtraName(const ZEBString& text);
    /// Destroys every sub-record of `array`, which becomes the list's, or with null of the list's own.
    void deleteItemList(ZEBRecArray* array = nullptr);
    /// Unless `fields` names some, makes it every field of `type`.
    void loadFieldArrayDefault(RecType type);
};
