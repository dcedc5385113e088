/*
 * Builds the definition of the User record type as a tree: a user has an array of folder entries,
 * and each folder entry has an array of icon entries. Every level binds field numbers to members
 * of its class, and the definition of an array's elements is built by its own function and handed
 * up to the parent. MakeUserItemDef() returns the finished tree to its caller, who owns it.
 */
#include "zebitems/model/item/form_ids.h"
#include "zebitems/model/user/user_item.h"

namespace {

std::unique_ptr<ZEBSubItemDef> MakeIconEntryDef(ZEBModule* module) {
    using Entry = ZEBUserIconSubItem;
    auto def = std::make_unique<ZEBSubItemDef>(
        RecDefInfo{.module = module, .prototype = MakeRec<Entry>(), .viewResId = USER_ICON_FORM_ID});
    def->setField(Entry::iconIdField, {FIELD_TYPE_INT}, &Entry::iconId);
    def->setField(Entry::xField, {FIELD_TYPE_INT}, &Entry::x);
    def->setField(Entry::yField, {FIELD_TYPE_INT}, &Entry::y);
    // Comes after the last field is set, an order that all three functions keep.
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBSubItemDef> MakeFolderEntryDef(ZEBModule* module) {
    using Entry = ZEBUserFolderSubItem;
    auto def = std::make_unique<ZEBSubItemDef>(
        RecDefInfo{.module = module, .prototype = MakeRec<Entry>(), .viewResId = USER_FOLDER_FORM_ID});
    def->setField(Entry::folderNumField, {FIELD_TYPE_RECNUM}, &Entry::folderNum);
    def->setField(Entry::xField, {FIELD_TYPE_INT}, &Entry::x);
    def->setField(Entry::yField, {FIELD_TYPE_INT}, &Entry::y);
    def->setField(Entry::widthField, {FIELD_TYPE_INT}, &Entry::width);
    def->setField(Entry::heightField, {FIELD_TYPE_INT}, &Entry::height);
    def->setField(Entry::iconsField, {FIELD_TYPE_ARRAY}, &Entry::icons);
    // Goes to the array field that was just set, so that it describes each element of `icons`.
    def->setElementDef(Entry::iconsField, MakeIconEntryDef(module));
    def->finishInit();
    return def;
}

}  // namespace

std::unique_ptr<ZEBItemDef> MakeUserItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    auto def = std::make_unique<ZEBItemDef>(RecDefInfo{.module = module,
                                                       .type = type,
                                                       .name = "User",
                                                       .prototype = MakeRec<ZEBUserItem>(),
                                                       .viewResId = USER_FORM_ID},
                                            db);
    def->setRecTypeField();
    def->setField(ZEBUserItem::nameField, {FIELD_TYPE_STRING}, &ZEBUserItem::name);
    def->setField(ZEBUserItem::descriptionField, {FIELD_TYPE_STRING}, &ZEBUserItem::description);
    def->setField(ZEBUserItem::foldersField, {FIELD_TYPE_ARRAY}, &ZEBUserItem::folders);
    def->setElementDef(ZEBUserItem::foldersField, MakeFolderEntryDef(module));
    // The line is the name alone, whatever fields or form are asked for. The cast is unchecked and
    // relies on the record being a ZEBUserItem, as the prototype above is.
    def->dataStringFunction = [](const ZEBRec& rec, const ZEBIntArray*, DataForm) {
        return static_cast<const ZEBUserItem&>(rec).name;
    };
    def->finishInit();
    return def;
}
