/*
 * Describes folders and their icons to the database layer by tying each field number to a type and
 * to the member that holds its value. The icons' definition is built inside the folder's and
 * attached to its array field. Each function sets all its fields first, then calls finishInit and
 * hands the definition to the caller.
 */
#include "zebitems/model/folder/folder.h"
#include "zebitems/model/function/icon_files.h"
#include "zebitems/model/item/form_ids.h"

namespace {

// The name, function and picture of an icon are declared in IconData, so &Icon::name is a pointer
// to a member of IconData, not of the record class. The cast makes it one of AFolderSubItem, and
// allows for where that base lies within the record.
template <class Value>
auto IconMember(Value IconData::*member) {
    return static_cast<Value AFolderSubItem::*>(member);
}

}  // namespace

std::unique_ptr<ZEBSubItemDef> MakeFolderSubItemDef(ZEBModule* module, RecType type) {
    using Icon = AFolderSubItem;
    auto def = std::make_unique<ZEBSubItemDef>(RecDefInfo{
        .module = module, .type = type, .prototype = MakeRec<Icon>(), .viewResId = FOLDER_ICON_FORM_ID});
    // The type sits inside functionOptions, where a plain member pointer cannot reach, so a
    // function gives the reference instead.
    def->setField(Icon::targetTypeField, {FIELD_TYPE_INT},
                  [](ZEBRec& rec) { return FieldRef(static_cast<Icon&>(rec).functionOptions.recType); });
    def->setField(Icon::xField, {FIELD_TYPE_INT}, &Icon::x);
    def->setField(Icon::yField, {FIELD_TYPE_INT}, &Icon::y);
    def->setField(Icon::nameField, {FIELD_TYPE_STRING}, IconMember(&Icon::name));
    def->setField(Icon::functionOptionsField, {FIELD_TYPE_CUSTOM}, IconMember(&Icon::functionOptions));
    def->setField(Icon::iconNumField, {FIELD_TYPE_INT}, IconMember(&Icon::iconNum));
    def->setField(Icon::iconFlagsField, {FIELD_TYPE_INT}, IconMember(&Icon::iconFlags));
    def->setField(Icon::iconFileField, {FIELD_TYPE_STRING}, IconMember(&Icon::iconFile));
    def->setField(Icon::iconIdField, {FIELD_TYPE_INT}, &Icon::iconId);
    // An icon's text is its name, whatever fields or form are asked for.
    def->dataStringFunction = [](const ZEBRec& rec, const ZEBIntArray*, DataForm) {
        return static_cast<const Icon&>(rec).name;
    };
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBItemDef> MakeFolderItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    auto def = std::make_unique<ZEBItemDef>(RecDefInfo{.module = module,
                                                       .type = type,
                                                       .name = "Folder",
                                                       .prototype = MakeRec<AFolder>(),
                                                       .viewResId = FOLDER_FORM_ID,
                                                       .iconFile = folderIconFile},
                                            db);
    def->setRecTypeField();
    def->setField(AFolder::xField, {FIELD_TYPE_INT}, &AFolder::x);
    def->setField(AFolder::yField, {FIELD_TYPE_INT}, &AFolder::y);
    def->setField(AFolder::widthField, {FIELD_TYPE_INT}, &AFolder::width);
    def->setField(AFolder::heightField, {FIELD_TYPE_INT}, &AFolder::height);
    def->setField(AFolder::iconsField, {FIELD_TYPE_ARRAY}, &AFolder::icons);
    def->setField(AFolder::iconCounterField, {FIELD_TYPE_INT}, &AFolder::iconCounter);
    // Ownership of the icons' definition passes to the folder's, so the caller has only one to
    // keep.
    def->setElementDef(AFolder::iconsField, MakeFolderSubItemDef(module, 0));
    def->finishInit();
    return def;
}
