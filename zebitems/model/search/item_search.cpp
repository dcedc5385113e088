/*
 * Holds a search's criteria together with the index chosen for them, and tells whether a record
 * passes. The conditions themselves are tested by MeetsCriteria(), which compareToRec() calls once
 * the base class has accepted the record. A clone gets its own copy of the template, which may
 * still change, but holds on to the same stored search.
 */
#include "zebitems/model/search/item_search.h"

#include <algorithm>

#include "zebitems/model/search/search_criteria.h"

namespace {

bool IsSameCondition(const ZEBFieldMatch& a, const ZEBFieldMatch& b) {
    return a.itemType == b.itemType && a.op == b.op && a.fieldNum == b.fieldNum && a.type() == b.type() &&
           a.isUsable == b.isUsable && a.isDataSame(b);
}

// The ranges are left out, as ChooseMerged() takes them from the OR conditions, which
// isSameSearch() compares itself.
bool IsSameMergedIndex(const MergedIndex& a, const MergedIndex& b) {
    return a.indexNum == b.indexNum && a.itemType == b.itemType;
}

}  // namespace

ZEBItemSearch::ZEBItemSearch(int indexNum, RecType itemType, ZEBString text, const ZEBRec* templateRec,
                             RecNum onlyRecNum)
    : itemType(itemType), text(std::move(text)), templateRec(Hold(templateRec)) {
    // Index 0 with item type 5 becomes index 1; an index given by number is kept.
    this->indexNum = indexNum == 0 && itemType != 0 ? itemTypeIndexNum : indexNum;
    this->onlyRecNum = onlyRecNum;
}

// The template is copied, because a form goes on changing its record.
ZEBItemSearch::ZEBItemSearch(const ZEBItemSearch& other)
    : ZEBDbSearch(other),
      itemType(other.itemType),
      text(other.text),
      templateRec(other.templateRec ? other.templateRec->copyRec() : nullptr),
      andList(other.andList),
      orList(other.orList),
      advancedSearchItem(Hold(other.advancedSearchItem.get())),
      startKeys(other.startKeys),
      stopKeys(other.stopKeys),
      merged(other.merged) {
    // The base class's copy has brought this along from the original, and a clone must not share
    // it.
    shouldGiveUp = nullptr;
}

ZEBItemSearch::~ZEBItemSearch() = default;

std::unique_ptr<ZEBItemSearch> ZEBItemSearch::clone() const {
    // std::make_unique cannot reach the private copy constructor.
    return std::unique_ptr<ZEBItemSearch>(new ZEBItemSearch(*this));
}

ResultCode ZEBItemSearch::compareToRec(const ZEBRec& rec) const {
    return ZEBSearch::compareToRec(rec) == RC_OK && MeetsCriteria(*this, rec) ? RC_OK : RC_NO_MATCH;
}

bool ZEBItemSearch::isSameSearch(const ZEBItemSearch* other) const {
    return other && onlyRecNum == other->onlyRecNum && indexNum == other->indexNum &&
           itemType == other->itemType && text == other->text &&
           std::ranges::equal(merged, other->merged, IsSameMergedIndex) &&
           std::ranges::equal(andList, other->andList, IsSameCondition) &&
           std::ranges::equal(orList, other->orList, IsSameCondition);
}
