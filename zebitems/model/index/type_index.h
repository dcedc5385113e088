#pragma once

#include "zebprog/core/result.h"

class ZEBDb;

/// Gives a database that has no index yet its "Item Type" index, as number 1, and opens it.
ResultCode AddItemTypeIndex(ZEBDb& db);
