#pragma once

#include <map>

#include "zebitems/model/index/index_item.h"

/// Makes the database's table of indexes follow the stored definitions. Gives, by record number, a message
/// for each definition that it had to leave out.
std::map<RecNum, ZEBString> RegisterItemIndexes(ZEBDb& db);

/// From now on the table follows every change to an index's or a type's definition, made by any process.
void FollowIndexDefinitions(ZEBDb& db);

/// Why `item` cannot join the indexes that are registered; empty when it can.
ZEBString ObjectionToIndex(const AIndexItem& item, const ZEBDb& db);
