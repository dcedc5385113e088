#pragma once

#include "zebitems/model/item/item.h"

/// Stores `item` as a plain item. When `name`, which is one of its fields, is empty, it first becomes
/// `prefix` and the record's number; a save that is undone leaves it empty.
[[nodiscard]] ResultCode SaveWithNumberedName(ZEBItem& item, ZEBString& name, const ZEBString& prefix);
