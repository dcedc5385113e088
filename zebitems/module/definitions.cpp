/*
 * Builds the built-in record definitions and gives each its forms before anyone receives it. A
 * Construct function takes a bare definition from the matching Make function, and AddForms() sets
 * the form factory on it and on the definitions nested in its arrays. Definitions that are looked
 * up by type go on through Register(), which passes ownership to the framework's list and returns
 * a plain pointer. The element definitions at the end stop at WithForms() and leave as a
 * unique_ptr, so they are in no list and live as long as the caller keeps them.
 */
#include "zebitems/module/definitions.h"

#include "zebitems/model/folder/folder.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/model/user/user_item.h"
#include "zebitems/model/view/view_item.h"
#include "zebitems/ui/system_forms/system_forms.h"

namespace {

/// Gives a definition, and those of its arrays at every depth, the form that its resource id names.
void AddForms(ZEBRecDef& def) {
    def.viewFactory = MakeSystemForm;
    // Fields count from 1 up to and including numFields(). Where ownElementDef() gives null there
    // is nothing to descend into, so the recursion ends at definitions without arrays of their
    // own.
    for (FieldNum number = 1; number <= def.numFields(); ++number) {
        if (ZEBSubRecDef* elementDef = def.ownElementDef(number)) AddForms(*elementDef);
    }
}

template <class Def>
std::unique_ptr<Def> WithForms(std::unique_ptr<Def> def) {
    AddForms(*def);
    return def;
}

// The returned pointer does not own the definition and is valid only while the list keeps it;
// CloseItemDatabase() clears that list.
template <class Def>
Def* Register(std::unique_ptr<Def> def) {
    Def* held = def.get();
    // The type is read through `held`, because `def` may already have been moved from when this
    // argument is evaluated.
    ZEBRecDef::setItemDefList(held->type(), WithForms(std::move(def)));
    return held;
}

}  // namespace

// Built exactly like the master definition; only the type that the caller passes, such as anyType,
// sets the two apart.
ZEBItemDef* ConstructGeneralItemDef(ZEBModule* module, RecType type, ZEBDb* db, int noIndexControl) {
    return ConstructMasterItemDef(module, type, db, noIndexControl);
}

ZEBItemDef* ConstructMasterItemDef(ZEBModule* module, RecType type, ZEBDb* db, int noIndexControl) {
    return Register(MakeMasterItemDef(module, type, db, noIndexControl));
}

ZEBItemDef* ConstructItemViewItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    return Register(MakeItemViewItemDef(module, type, db));
}

ZEBItemDef* ConstructFolderItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    return Register(MakeFolderItemDef(module, type, db));
}

ZEBItemDef* ConstructReservedItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    return Register(MakeReservedItemDef(module, type, db));
}

ZEBItemDef* ConstructReportItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    return Register(MakeReportItemDef(module, type, db));
}

ZEBItemDef* ConstructSearchItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    return Register(MakeSearchItemDef(module, type, db));
}

ZEBItemDef* ConstructIndexItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    return Register(MakeIndexItemDef(module, type, db));
}

ZEBItemDef* ConstructUserItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    return Register(MakeUserItemDef(module, type, db));
}

ZEBSubRecDef* ConstructLinkSubItemDef(ZEBModule* module, RecType type) {
    return Register(MakeLinkSubItemDef(module, type));
}

std::unique_ptr<ZEBSubRecDef> ConstructControlSubItemDef(ZEBModule* module, RecType type) {
    return WithForms(MakeControlSubItemDef(module, type));
}

std::unique_ptr<ZEBSubRecDef> ConstructValueSubItemDef(ZEBModule* module, RecType type) {
    return WithForms(MakeValueSubItemDef(module, type));
}

std::unique_ptr<ZEBSubRecDef> ConstructFieldColumnInfoDef(ZEBModule* module, RecType type) {
    return WithForms(MakeFieldColumnInfoDef(module, type));
}

std::unique_ptr<ZEBSubRecDef> ConstructFolderSubItemDef(ZEBModule* module, RecType type) {
    return WithForms(MakeFolderSubItemDef(module, type));
}

std::unique_ptr<ZEBSubRecDef> ConstructSearchConditionSubItemDef(ZEBModule* module, RecType type) {
    return WithForms(MakeSearchConditionSubItemDef(module, type));
}

std::unique_ptr<ZEBSubRecDef> ConstructIndexFieldSubItemDef(ZEBModule* module, RecType type) {
    return WithForms(MakeIndexFieldSubItemDef(module, type));
}
