#pragma once

#include <memory>

#include "zebitems/model/item/item_def.h"

// The built-in definitions, complete with the forms that edit their records. OpenItemDatabase() constructs
// them all; a host that wants another arrangement calls these itself, the general definition first.

// Each of these registers its definition under `type`, and the framework owns it. A definition that is given
// no database opens "item.db" in the data folder, and the others then share its db().

/// Fetches records of every type.
/// With `noIndexControl` set, a database that the definition opens is not checked or indexed yet: the host
/// runs IndexControl() on it before fetching.
ZEBItemDef* ConstructGeneralItemDef(ZEBModule* module, RecType type, ZEBDb* db, int noIndexControl = 0);
ZEBItemDef* ConstructMasterItemDef(ZEBModule* module, RecType type, ZEBDb* db, int noIndexControl = 0);
ZEBItemDef* ConstructItemViewItemDef(ZEBModule* module, RecType type, ZEBDb* db);
ZEBItemDef* ConstructFolderItemDef(ZEBModule* module, RecType type, ZEBDb* db);
ZEBItemDef* ConstructReservedItemDef(ZEBModule* module, RecType type, ZEBDb* db);
ZEBItemDef* ConstructReportItemDef(ZEBModule* module, RecType type, ZEBDb* db);
ZEBItemDef* ConstructSearchItemDef(ZEBModule* module, RecType type, ZEBDb* db);
ZEBItemDef* ConstructIndexItemDef(ZEBModule* module, RecType type, ZEBDb* db);
ZEBItemDef* ConstructUserItemDef(ZEBModule* module, RecType type, ZEBDb* db);
ZEBSubRecDef* ConstructLinkSubItemDef(ZEBModule* module, RecType type);

// The definitions above bring these with them for their arrays. One that is asked for here is the caller's.

std::unique_ptr<ZEBSubRecDef> ConstructControlSubItemDef(ZEBModule* module, RecType type);
std::unique_ptr<ZEBSubRecDef> ConstructValueSubItemDef(ZEBModule* module, RecType type);
std::unique_ptr<ZEBSubRecDef> ConstructFieldColumnInfoDef(ZEBModule* module, RecType type);
std::unique_ptr<ZEBSubRecDef> ConstructFolderSubItemDef(ZEBModule* module, RecType type);
std::unique_ptr<ZEBSubRecDef> ConstructSearchConditionSubItemDef(ZEBModule* module, RecType type);
std::unique_ptr<ZEBSubRecDef> ConstructIndexFieldSubItemDef(ZEBModule* module, RecType type);
