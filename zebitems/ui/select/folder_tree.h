#pragma once

#include "zebitems/ui/select/select_list.h"

/// How many records that no folder holds are listed.
inline constexpr std::size_t maxUncategorized = 51;

/// The rows of a folder tree: the folders from the main folder down, with the records of the list's item type
/// that their icons show, then those under "Uncategorized". Folders without any such record are left out. A
/// list whose item type is the folder type gets every folder and nothing else.
ZEBContainerObject::List MakeFolderTree(const ZEBItemSelectList& list);
