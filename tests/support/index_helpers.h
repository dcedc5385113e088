/*
 * Builds index records for tests and collects the record numbers that a search walks through.
 * AddIndex and AddQuickList store an index and turn its record number into an index number, which
 * the second Walked takes to set up a search.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "zebitems/model/index/index_item.h"
#include "zebitems/model/search/item_search.h"

using RecNums = std::vector<RecNum>;

/// An unsaved index definition.
inline RecPtr<AIndexItem> NewIndex(const ZEBString& name, RecType type, const std::vector<FieldNum>& fields) {
    auto index = NewItem<AIndexItem>(indexType);
    index->name = name;
    index->indexedType = type;
    for (const FieldNum field : fields) index->keyFields.addNew()->fieldNum = field;
    return index;
}

/// Stores an index and gives its number.
inline int AddIndex(const ZEBString& name, RecType type, const std::vector<FieldNum>& fields) {
    const auto index = NewIndex(name, type, fields);
    EXPECT_EQ(index->save(), RC_OK);
    return FindIndexNumGivenRecNum(nullptr, index->recNum);
}

inline int AddQuickList(const ZEBString& name, RecType type) {
    const auto index = NewIndex(name, type, {});
    // A quick list has no key fields here, and the flag must be set before the save to be stored.
    index->quickList = 1;
    EXPECT_EQ(index->save(), RC_OK);
    return FindIndexNumGivenRecNum(nullptr, index->recNum);
}

/// The records that a search yields from `firstItem` on, or from `lastItem` back.
inline RecNums Walked(ZEBItemSearch& search, ItemCmd start = firstItem, Fetch how = {}) {
    const ZEBItemDef& def = *ZEBItemDef::find(anyType);
    // Any start but firstItem steps backwards, so lastItem gives the numbers in reverse.
    const ItemCmd step = start == firstItem ? nextItem : prevItem;
    RecNums numbers;
    // Each step continues from the record before it, and a null record ends the walk. A search
    // without matches gives an empty list.
    for (auto rec = def.getItem(start, nullptr, &search, how); rec;
         rec = def.getItem(step, rec.get(), &search, how))
        numbers.push_back(rec->recNum);
    return numbers;
}

inline RecNums Walked(int indexNum, RecType type) {
    ZEBItemSearch search(indexNum, type);
    return Walked(search);
}
