#pragma once

#include "zebdb/index_tag.h"

class ZEBDb;

/// The item-type index has no definition record; record 1 stands for it.
inline constexpr RecNum itemTypeIndexId = 1;

/// Gives a database that has no index yet its "Item Type" index, as number 1, and opens it, unless
/// `noIndexControl` is set: then the caller runs IndexControl() on the database before fetching from it.
ResultCode AddItemTypeIndex(ZEBDb& db, int noIndexControl = 0);

/// The range of that index which holds the records of `type`; all of it for 0.
KeyRange ItemTypeRange(RecType type);

ResultCode ItemTypeIndexKeyCallback(KeyCommand command, const INDEX_TAG& tag, const KeyRequest& request);
