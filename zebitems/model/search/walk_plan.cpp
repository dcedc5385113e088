// Turning a search's choice of index into what the database walks. The indexes may have been redefined since
// the choice, so nothing of it is taken on trust.
#include <algorithm>
#include <optional>

#include "zebdb/database.h"
#include "zebitems/model/index/type_index.h"
#include "zebitems/model/item/required_items.h"
#include "zebitems/model/search/key_conditions.h"
#include "zebitems/model/search/text_prefilter.h"

namespace {

ZEBFieldInfo KeyFor(const KeyField& field, const ZEBKeyList& keys) {
    const auto key = std::ranges::find(keys, field.fieldNum, &ZEBIndirectFieldInfo::fieldNum);
    return key != keys.end() && key->isDataSet() && SuitsKeyField(field, *key) ? ZEBFieldInfo(*key)
                                                                               : ZEBFieldInfo();
}

std::optional<IndexRange> RangeOf(const ZEBItemSearch& search, ZEBDb& db, int indexNum, RecType type,
                                  const ZEBKeyList& startKeys, const ZEBKeyList& stopKeys) {
    IndexRange range{db.indexes().at(indexNum)};
    const auto* fields = KeyFieldsOf(range.tag.get());
    if (!fields || (type != anyType && range.tag->recType != type)) return std::nullopt;
    range.keys.reserve(fields->size());
    for (const KeyField& field : *fields) {
        KeyBounds bounds{KeyFor(field, startKeys), KeyFor(field, stopKeys)};
        // The other criteria let entries be passed over without loading their records.
        if (!HasBound(bounds)) bounds = BoundsOfTemplate(field, range.tag->recType, search.templateRec.get());
        if (!HasBound(bounds)) bounds = BoundsOfConditions(field, range.tag->recType, search.andList);
        range.keys.push_back(std::move(bounds));
    }
    return range;
}

/// Empty when the chosen indexes no longer serve.
std::vector<IndexRange> UserIndexRanges(const ZEBItemSearch& search, ZEBDb& db) {
    db.indexes().refreshedTags();
    std::vector<IndexRange> ranges;
    ranges.reserve(std::max<std::size_t>(search.merged.size(), 1));
    if (search.merged.empty()) {
        if (auto range =
                RangeOf(search, db, search.indexNum, search.itemType, search.startKeys, search.stopKeys))
            ranges.push_back(std::move(*range));
    }
    for (const MergedIndex& index : search.merged) {
        auto range = RangeOf(search, db, index.indexNum, index.itemType, index.startKeys, index.stopKeys);
        if (!range) return {};
        ranges.push_back(std::move(*range));
        if (!AreKeysAlike(*KeyFieldsOf(ranges.front().tag.get()), *KeyFieldsOf(ranges.back().tag.get())))
            return {};
    }
    return ranges;
}

}  // namespace

WalkPlan ZEBItemSearch::planWalk(ZEBDb& db) const {
    WalkPlan plan{.mayPass = TextPrefilter(*this)};
    if (indexNum > itemTypeIndexNum) plan.ranges = UserIndexRanges(*this, db);
    // Within one type that index has the order of the numbers, so it also serves a search without an index.
    if (plan.ranges.empty() && (itemType != anyType || indexNum == itemTypeIndexNum)) {
        if (auto tag = db.indexes().at(itemTypeIndexNum))
            plan.ranges.push_back({std::move(tag), ItemTypeRange(itemType)});
    }
    return plan;
}

ResultCode ZEBItemSearch::setCurIndexEntryFromRec(const ZEBRec& rec) {
    const ResultCode result = ZEBDbSearch::setCurIndexEntryFromRec(rec);
    const auto holdsIt = [&](const MergedIndex& index) { return index.itemType == rec.recType(); };
    if (result == RC_REFUSED && !merged.empty() && std::ranges::none_of(merged, holdsIt)) return RC_OK;
    return result;
}
