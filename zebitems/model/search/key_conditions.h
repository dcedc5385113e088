#pragma once

#include <optional>

#include "zebitems/model/index/index_key.h"
#include "zebitems/model/search/item_search.h"

// What a search's criteria tell about one key field of an index. Every record of the index's type that meets
// them lies within the bounds given; a bound without a type is no bound.

/// The part of `text` before its first "*", "?" or "\".
ZEBString WildcardPrefix(const ZEBString& text);

inline bool HasBound(const KeyBounds& bounds) {
    return bounds.start.isDataSet() || bounds.stop.isDataSet();
}

/// The bounds that comparing the field with `value` gives.
KeyBounds BoundsOfComparison(const KeyField& field, SearchOp op, const ZEBFieldInfo& value);
KeyBounds BoundsOfConditions(const KeyField& field, RecType indexedType, const ZEBFieldMatchList& andList);
KeyBounds BoundsOfTemplate(const KeyField& field, RecType indexedType, const ZEBRec* templateRec);

/// Adds the bounds that are set to the two key lists.
void AddKeys(const KeyField& field, const KeyBounds& bounds, ZEBKeyList& startKeys, ZEBKeyList& stopKeys);

/// Whether `value` is of the kind that the field holds, and so can be compared with its keys.
bool SuitsKeyField(const KeyField& field, const ZEBFieldInfo& value);
/// Whether keys of the two indexes can be compared with each other.
bool AreKeysAlike(const std::vector<KeyField>& a, const std::vector<KeyField>& b);
