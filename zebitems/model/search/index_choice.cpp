// Choosing a search's index and its range.
#include <algorithm>
#include <optional>

#include "zebdb/database.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/search/key_conditions.h"
#include "zebprog/core/check.h"

namespace {

using Tags = std::vector<IndexTagPtr>;

/// The number of the first user's index of `type` whose key fields `accept` takes, or 0.
template <class Accept>
int FirstIndex(const Tags& tags, RecType type, Accept accept) {
    // Index numbers start at 1, so tags[0] answers 1 and 0 is free to mean none. `accept` may fill
    // key lists as it goes, since it is not called again after the first index it takes.
    for (int at = 0; at < std::ssize(tags); ++at) {
        const auto* fields = KeyFieldsOf(tags[at].get());
        if (fields && tags[at]->recType == type && accept(*fields)) return at + 1;
    }
    return 0;
}

/// A condition on such a type is met by records of other types too, which no index of the type leads to.
bool IsSubRecordType(RecType type) {
    // Items of any type can hold links, so a condition on them does not settle the record's type.
    if (type == linkType) return true;
    const ZEBItemDef* master = ZEBItemDef::find(itemDefType);
    if (!master) return false;
    const auto holdsType = [type](const AFieldDefSubItem& field) {
        return field.type == FIELD_TYPE_ARRAY && field.setting2 == type;
    };
    // The records of a deleted type are still found.
    ZEBItemSearch all(0, itemDefType);
    constexpr Fetch deletedToo{.includeDeleted = true};
    for (auto rec = master->getItem(firstItem, nullptr, &all, deletedToo); rec;
         rec = master->getItem(nextItem, rec.get(), &all, deletedToo)) {
        if (static_cast<const AItemDefItem&>(*rec).fieldDefs.findIf(holdsType)) return true;
    }
    return false;
}

// The list must not be empty, since its first condition gives the type to compare with. A
// condition on another type, or a shared type that is a sub-record's, gives anyType, and the
// search is not narrowed.
RecType CommonType(const ZEBFieldMatchList& conditions) {
    const RecType type = conditions.front().itemType;
    const bool isCommon =
        std::ranges::all_of(conditions, [&](const auto& each) { return each.itemType == type; });
    return type != anyType && isCommon && !IsSubRecordType(type) ? type : anyType;
}

/// A later field gets keys only while the fields before it have both.
void AddConditionKeys(ZEBItemSearch& search, RecType type, const std::vector<KeyField>& fields) {
    for (const KeyField& field : fields) {
        // Take an index on fields 3 and 4. Field 3 equal to 5 and field 4 above 7 give the start
        // keys 5, 7 and the stop key 5. With field 3 above 5 instead, the start key 5 is all, and
        // field 4 is not reached.
        const KeyBounds bounds = BoundsOfConditions(field, type, search.andList);
        AddKeys(field, bounds, search.startKeys, search.stopKeys);
        if (!bounds.start.isDataSet() || !bounds.stop.isDataSet()) break;
    }
}

// The key lists must be empty on entry. An index is taken as soon as it adds a key, so one that is
// turned down leaves nothing behind for the next.
int ChooseForConditions(ZEBItemSearch& search, const Tags& tags) {
    return FirstIndex(tags, search.itemType, [&](const std::vector<KeyField>& fields) {
        AddConditionKeys(search, search.itemType, fields);
        return !search.startKeys.empty() || !search.stopKeys.empty();
    });
}

int ChooseForTemplate(ZEBItemSearch& search, const Tags& tags) {
    return FirstIndex(tags, search.itemType, [&](const std::vector<KeyField>& fields) {
        if (fields.empty()) return false;
        const KeyBounds bounds = BoundsOfTemplate(fields.front(), search.itemType, search.templateRec.get());
        AddKeys(fields.front(), bounds, search.startKeys, search.stopKeys);
        return HasBound(bounds);
    });
}

/// The index on just the condition's field, with the condition's range.
std::optional<MergedIndex> IndexForAlternative(const ZEBFieldMatch& match, const Tags& tags) {
    ZEBFieldInfo value = match;
    if (const auto* text = match.as<ZEBString>(); text && !text->isEmpty()) {
        // Just the part before a wildcard can bound a walk: "ab*c" is looked up as "ab". A text
        // such as "*c" leaves nothing to look up, so the condition gets no index.
        value = ZEBFieldInfo(match.type(), WildcardPrefix(*text));
        if (!value.isDataSet()) return std::nullopt;
    }
    MergedIndex index{.itemType = match.itemType};
    index.indexNum = FirstIndex(tags, match.itemType, [&](const std::vector<KeyField>& fields) {
        // An index without key fields counts as field 0, so it can serve a condition that names a
        // type but no field.
        if (fields.size() > 1 || (fields.empty() ? 0 : fields.front().fieldNum) != match.fieldNum)
            return false;
        for (const KeyField& field : fields)
            AddKeys(field, BoundsOfComparison(field, match.op, value), index.startKeys, index.stopKeys);
        return true;
    });
    return index.indexNum != 0 ? std::optional(index) : std::nullopt;
}

/// Empty unless indexes with keys of one kind lead to every record that can meet an OR condition.
std::vector<MergedIndex> ChooseMerged(const ZEBItemSearch& search, const Tags& tags) {
    std::vector<MergedIndex> merged;
    std::vector<RecType> wholeTypes;
    const auto keysOf = [&](const MergedIndex& index) {
        return *KeyFieldsOf(tags[index.indexNum - 1].get());
    };
    for (const ZEBFieldMatch& match : search.orList) {
        // One alternative without an index ends the whole merge, here and below, because a walk
        // over the other indexes would miss its records.
        if (match.itemType == anyType) return {};
        const auto index = IndexForAlternative(match, tags);
        const bool isCovered = std::ranges::count(wholeTypes, match.itemType) > 0;
        // An index walked from end to end already leads to all records of this type, so an
        // alternative without an index or a value needs no walk of its own.
        if (isCovered && (!index || !match.isDataSet())) continue;
        if (!index || merged.size() == maxMergedIndexes) return {};
        if (!merged.empty() && !AreKeysAlike(keysOf(merged.front()), keysOf(*index))) return {};
        if (match.itemType != search.itemType && IsSubRecordType(match.itemType)) return {};
        if (!match.isDataSet()) wholeTypes.push_back(match.itemType);
        merged.push_back(*index);
    }
    return merged;
}

}  // namespace

void ZEBItemSearch::dropIndexChoice() {
    forgetWalk();
    startKeys.clear();
    stopKeys.clear();
    merged.clear();
    indexNum = itemType != anyType ? itemTypeIndexNum : 0;
}

// Settles the item type first, because dropIndexChoice() derives the fallback index from it. OR
// conditions without a template then try a merge, AND conditions alone or a template alone try a
// single index, and a template mixed with conditions stays on the fallback. A database other than
// the item database leaves the search as it was.
ResultCode ZEBItemSearch::setBestIndex(ZEBDb* db) {
    ZEBDb* itemDb = ItemDb();
    if (!itemDb || (db && db != itemDb)) return RC_OK;
    const bool hasOnlyAnd = !templateRec && !andList.empty() && orList.empty();
    if (itemType == anyType && templateRec) itemType = templateRec->recType();
    if (itemType == anyType && hasOnlyAnd) itemType = CommonType(andList);
    dropIndexChoice();

    const IndexTable::Tags tags = itemDb->indexes().refreshedTags();
    if (!templateRec && !orList.empty()) {
        merged = ChooseMerged(*this, *tags);
        indexNum = merged.empty() ? 0 : merged.front().indexNum;
    } else if (itemType != anyType && (hasOnlyAnd || (templateRec && andList.empty() && orList.empty()))) {
        const int chosen = templateRec ? ChooseForTemplate(*this, *tags) : ChooseForConditions(*this, *tags);
        if (chosen != 0) indexNum = chosen;
    }
    return RC_OK;
}

// The old choice is dropped before the lookup, so when no index fits, the search ends on its
// fallback without stale keys. `type` just selects the index; the search's own item type stays.
ResultCode ZEBItemSearch::setBestIndex(RecType type, FieldNum field, const ZEBString& startText,
                                       const ZEBString& stopText, ZEBDb* db) {
    if (field == 0) return ResultCode{itemType != anyType};
    const ZEBItemDef* def = ZEBItemDef::find(type);
    if (!Check(def, "RecDef != NULL")) return RC_NOT_FOUND;
    dropIndexChoice();

    const IndexTable::Tags tags = (db ? db : def->db())->indexes().refreshedTags();
    const int chosen = FirstIndex(*tags, type, [&](const std::vector<KeyField>& fields) {
        if (fields.empty() || fields.front().fieldNum != field) return false;
        startKeys.emplace_back(field, fields.front().type, startText);
        stopKeys.emplace_back(field, fields.front().type, stopText);
        return true;
    });
    if (chosen != 0) indexNum = chosen;
    return RC_OK;
}

ResultCode ZEBItemSearch::setStartAndStopKeysForIndex(ZEBDb* db) {
    if (!db) db = ItemDb();
    if (indexNum <= itemTypeIndexNum || !db) return RC_OK;
    if (!Check(indexNum <= db->indexes().numIndexes(), "indexNum <= Db->numIndexes")) return RC_NOT_FOUND;
    const IndexTagPtr tag = db->indexes().at(indexNum);
    if (const auto* fields = KeyFieldsOf(tag.get())) {
        forgetWalk();
        startKeys.clear();
        stopKeys.clear();
        // AddConditionKeys() appends, so the old keys have to be gone by now.
        AddConditionKeys(*this, tag->recType, *fields);
    }
    return RC_OK;
}
