#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "zebdb/walk/index_cursor.h"

/// One step that ZEBVDbRec::newRec is asked for.
struct WalkRequest {
    ZEBDb& db;
    /// Constructs the records.
    const ZEBRec& maker;
    DbCmd cmd = DB_NEXT;
    const ZEBRec* current = nullptr;
    std::uint32_t flags = 0;
    ZEBSearch* search = nullptr;
};

/// Where a search stands among the records, and the rows that it has read ahead. Throws a DbError.
class Walk {
public:
    /// The record that the step reaches, or null.
    static RecPtr<ZEBVDbRec> move(const WalkRequest& request);
    /// Puts the search's walk on the request's current record; false when there is no place for it.
    static bool place(const WalkRequest& request);

private:
    static Walk& of(ZEBDbSearch& search);

    RecPtr<ZEBVDbRec> moveAlongList(const WalkRequest& request, const std::vector<RecNum>& list);
    RecPtr<ZEBVDbRec> moveIndexEntry(const WalkRequest& request);
    /// Makes the plan, the place and the cursors right for the step.
    void prepare(const WalkRequest& request);
    /// Whether the indexes are still the same.
    bool makePlan(const WalkRequest& request);
    void standOn(const WalkRequest& request, const ZEBRec& rec);
    /// The cursor whose row comes next; null at the end, or when the search gives up.
    IndexCursor* nextCursor(const WalkRequest& request);
    /// The entry of `rec` in the first of the first `count` ranges that holds it.
    std::optional<INDEX_ENTRY_E> entryInRanges(const ZEBRec& rec, std::size_t count) const;

    WalkPlan plan_;
    std::vector<IndexCursor> cursors_;
    // The cursors hold for these.
    Direction direction_ = Direction::forward;
    bool includeDeleted_ = false;
    std::uint64_t changeCount_ = 0;

    /// The record that the walk stands on, and its entry or its position in the list.
    std::optional<RecNum> standsOn_;
    std::optional<INDEX_ENTRY_E> entry_;
    std::size_t listPosition_ = 0;
    /// With `visitsOnce`: records already given that may have moved ahead of the walk.
    std::unordered_set<RecNum> visited_;
};
