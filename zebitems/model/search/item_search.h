#pragma once

#include <memory>
#include <vector>

#include "zebdb/db_search.h"
#include "zebitems/model/search/field_match.h"
#include "zebprog/core/rec.h"

class ZEBDb;

/// The index over the records' types, which every item database has.
inline constexpr int itemTypeIndexNum = 1;

/// Values for the first key fields of an index, in key order.
using ZEBKeyList = std::vector<ZEBIndirectFieldInfo>;

/// One of the indexes that a search with OR conditions walks together, with the range of its own condition.
struct MergedIndex {
    int indexNum = 0;
    RecType itemType = 0;
    ZEBKeyList startKeys;
    ZEBKeyList stopKeys;
};

inline constexpr std::size_t maxMergedIndexes = 10;

/// Which items to find, and the index that finds them fastest. An index changes the order and the speed of a
/// walk, never its results. Complete the criteria, call setBestIndex(), then fetch.
class ZEBItemSearch : public ZEBDbSearch {
public:
    /// Index 0 with an item type means the item-type index. A `onlyRecNum` other than 0 limits the search to
    /// that record.
    explicit ZEBItemSearch(int indexNum = 0, RecType itemType = 0, ZEBString text = {},
                           const ZEBRec* templateRec = nullptr, RecNum onlyRecNum = 0);
    ~ZEBItemSearch() override;

    /// The same criteria and index with a walk of its own, sharing nothing that changes: for another thread
    /// or window.
    std::unique_ptr<ZEBItemSearch> clone() const;

    RecType itemType = 0;
    /// Looked for in every text of the record and its sub-records.
    ZEBString text;
    /// The values that it has must be the record's too.
    RecPtr<const ZEBRec> templateRec;
    ZEBFieldMatchList andList;
    ZEBFieldMatchList orList;
    /// The stored search that this one was built from, or null.
    RecPtr<> advancedSearchItem;

    // What setBestIndex() chose, with indexNum. A stop text takes in every text that begins with it.
    ZEBKeyList startKeys;
    ZEBKeyList stopKeys;
    std::vector<MergedIndex> merged;

    /// RC_INVALID_INPUT when the condition is not usable; it is added all the same, and nothing meets it.
    ResultCode addAndFieldMatch(RecType type, FieldNum field, SearchOp op, const ZEBString& value,
                                bool appliesWhenEmpty = false);
    ResultCode addOrFieldMatch(RecType type, FieldNum field, SearchOp op, const ZEBString& value,
                               bool appliesWhenEmpty = false);

    ResultCode compareToRec(const ZEBRec& rec) const override;
    bool isSameSearch(const ZEBItemSearch* other) const;

    /// Chooses the index and its range from the criteria. A null `db` is the item database.
    ResultCode setBestIndex(ZEBDb* db = nullptr);
    /// Chooses the first index of `type` that starts with `field`, from `startText` to `stopText`. With
    /// field 0 it changes nothing, and answers 1 when the search has an item type, else 0.
    ResultCode setBestIndex(RecType type, FieldNum field, const ZEBString& startText,
                            const ZEBString& stopText, ZEBDb* db = nullptr);
    /// Takes the range of the user's index `indexNum` from the AND conditions.
    ResultCode setStartAndStopKeysForIndex(ZEBDb* db = nullptr);

    WalkPlan planWalk(ZEBDb& db) const override;
    /// With merged indexes, a record of a type that none of them holds is passed over and answers RC_OK;
    /// RC_REFUSED means that an index of its type could not place it.
    ResultCode setCurIndexEntryFromRec(const ZEBRec& rec) override;

private:
    ZEBItemSearch(const ZEBItemSearch& other);

    void dropIndexChoice();
};
