/*
 * Carries out one step of a search, either along a list of record numbers or by merging the
 * cursors of the plan's index ranges. In an index step prepare() keeps or rebuilds plan, place and
 * cursors, nextCursor() picks the row that comes next, and moveIndexEntry() makes the record and
 * tests it. A ZEBDbSearch owns its Walk, so the state lasts between steps; the cursors hold only
 * for one direction, one choice about deleted records and one change count. When an index cannot
 * be used, a single range without a tag leads through the record numbers.
 */
#include "zebdb/walk/walk.h"

#include <algorithm>
#include <span>

#include "zebdb/index_control.h"
#include "zebdb/storage/db_file.h"

namespace {

bool StartsAtAnEnd(DbCmd cmd) {
    return cmd == DB_FIRST || cmd == DB_LAST;
}

Direction DirectionOf(DbCmd cmd) {
    return cmd == DB_FIRST || cmd == DB_NEXT ? Direction::forward : Direction::backward;
}

bool IncludesDeleted(const WalkRequest& request) {
    return request.flags & DBFLAG_WALK_DELETED;
}

bool GivesUp(const WalkRequest& request) {
    return request.search && request.search->shouldGiveUp && request.search->shouldGiveUp();
}

/// The stored record as an object, provided that it passes the search.
RecPtr<ZEBVDbRec> MakeIfPassing(const WalkRequest& request, const StoredRec& stored) {
    auto rec = stored.makeRec(request.db, request.maker);
    if (!rec) stored.reportDamage();
    const bool passes = rec && (!request.search || request.search->compareToRec(*rec) == RC_OK);
    return passes ? std::move(rec) : nullptr;
}

// An index that the catalog does not hold as current is rebuilt on the spot, unless a rebuild has
// failed before. On false makePlan() falls back on the record numbers.
bool MakeUsable(ZEBDb& db, const INDEX_TAG& tag) {
    if (tag.isQuickList()) return false;
    if (Catalog(db.file()).findCurrent(tag)) return true;
    return !db.indexes().hasRebuildFailed(tag) && RebuildIndex(db, tag) == RC_OK;
}

void RebuildIfDamaged(ZEBDb& db, const INDEX_TAG& tag) {
    if (db.indexes().hasRebuildFailed(tag) || !Catalog(db.file()).findCurrent(tag)) return;
    if (EntryTable(db.file().thread(), tag).isDamaged()) RebuildIndex(db, tag);
}

std::optional<INDEX_ENTRY_E> EntryOf(const IndexRange& range, const ZEBRec& rec) {
    const RecNum number = rec.recNum != 0 ? rec.recNum : unsavedRecNum;
    if (!range.tag) return INDEX_ENTRY_E{.recPosition = RecPosition(number)};
    return range.tag->entryOf(number, rec.recType(), &rec);
}

}  // namespace

RecPtr<ZEBVDbRec> Walk::move(const WalkRequest& request) {
    auto* dbSearch = dynamic_cast<ZEBDbSearch*>(request.search);
    std::optional<Walk> forOneStep;
    Walk& walk = dbSearch ? of(*dbSearch) : forOneStep.emplace();
    request.db.file().refreshedThread();
    if (dbSearch && (dbSearch->options & SEARCH_REC_NUM_LIST))
        return walk.moveAlongList(request, dbSearch->recNumList);
    if (request.search && request.search->onlyRecNum != 0)
        return walk.moveAlongList(request, {request.search->onlyRecNum});
    try {
        return walk.moveIndexEntry(request);
    } catch (const DbError& error) {
        // An index's table may be damaged, or another thread or process may have dropped it meanwhile.
        if (error.code != RC_DAMAGED) throw;
        request.db.file().refreshedThread();
        // The retry must plan afresh, which prepare() does once the change count differs from the
        // one it kept.
        request.db.file().noteChange();
        for (const IndexRange& range : walk.plan_.ranges) {
            if (range.tag) RebuildIfDamaged(request.db, *range.tag);
        }
        return walk.moveIndexEntry(request);
    }
}

// The request must carry a ZEBDbSearch and a current record. The walk is left without cursors; the
// next step builds them from entry_.
bool Walk::place(const WalkRequest& request) {
    Walk& walk = of(static_cast<ZEBDbSearch&>(*request.search));
    request.db.file().refreshedThread();
    walk = {};
    walk.makePlan(request);
    walk.standOn(request, *request.current);
    return walk.entry_.has_value();
}

Walk& Walk::of(ZEBDbSearch& search) {
    if (!search.walk_) search.walk_ = std::make_unique<Walk>();
    return *search.walk_;
}

RecPtr<ZEBVDbRec> Walk::moveAlongList(const WalkRequest& request, const std::vector<RecNum>& list) {
    const std::ptrdiff_t step = DirectionOf(request.cmd) == Direction::forward ? 1 : -1;
    std::ptrdiff_t at = step > 0 ? -1 : std::ssize(list);
    const auto from = request.current ? request.current->recNum : standsOn_;
    if (!StartsAtAnEnd(request.cmd) && from) {
        // A number may stand in the list twice, so the remembered position comes first.
        const bool isThere = listPosition_ < list.size() && list[listPosition_] == from;
        // In the list 4, 9, 4 a walk on the last 4 has listPosition_ 2, and its next step forward
        // ends. A search by number would find position 0 and give 9 again.
        const auto found = isThere ? list.begin() + listPosition_ : std::ranges::find(list, *from);
        if (found != list.end()) at = found - list.begin();
    }
    for (at += step; at >= 0 && at < std::ssize(list); at += step) {
        const auto stored = StoredRec::read(request.db.file().thread().sql, list[at]);
        if (!stored || (stored->deleted && !IncludesDeleted(request))) continue;
        if (auto rec = MakeIfPassing(request, *stored)) {
            *this = {};
            standsOn_ = rec->recNum;
            listPosition_ = at;
            return rec;
        }
        if (GivesUp(request)) break;
    }
    return nullptr;
}

RecPtr<ZEBVDbRec> Walk::moveIndexEntry(const WalkRequest& request) {
    prepare(request);
    while (IndexCursor* cursor = nextCursor(request)) {
        const IndexCursor::Row& row = *cursor->front();
        cursor->pop();
        auto rec = visited_.contains(row.stored.num) ? nullptr : MakeIfPassing(request, row.stored);
        // A record that lies in several ranges comes through the first of them.
        if (rec && !entryInRanges(*rec, cursor - cursors_.data())) {
            standsOn_ = rec->recNum;
            entry_ = row.entry;
            return rec;
        }
        if (GivesUp(request)) break;
    }
    cursors_.clear();
    return nullptr;
}

void Walk::prepare(const WalkRequest& request) {
    const Direction direction = DirectionOf(request.cmd);
    // A current record continues the walk only if the walk stands on it. Number 0 does not tell
    // unsaved records apart, so such a record is placed anew by its content.
    const bool goesOn = !StartsAtAnEnd(request.cmd) && standsOn_ &&
                        (!request.current || (request.current->recNum == standsOn_ && standsOn_ != 0));
    if (goesOn && !cursors_.empty() && direction == direction_ &&
        includeDeleted_ == IncludesDeleted(request) && changeCount_ == request.db.file().changeCount()) {
        return;
    }

    const auto* dbSearch = dynamic_cast<const ZEBDbSearch*>(request.search);
    const bool hasSameIndexes = makePlan(request);
    // This branch leaves entry_ where the walk met the record. If the record has since moved from
    // key 10 to key 20, a walk forward comes upon it again at 20, and visited_ keeps it from being
    // given twice.
    if (goesOn && hasSameIndexes && dbSearch && dbSearch->visitsOnce && direction == direction_) {
        visited_.insert(*standsOn_);
    } else {
        visited_.clear();
        if (!StartsAtAnEnd(request.cmd) && request.current) {
            standOn(request, *request.current);
        } else if (!goesOn || !hasSameIndexes) {
            standsOn_.reset();
            entry_.reset();
        }
    }

    direction_ = direction;
    includeDeleted_ = IncludesDeleted(request);
    cursors_.reserve(plan_.ranges.size());
    // Cursor i belongs to range i, and moveIndexEntry() relies on that: a record from cursor 2 is
    // tested against ranges 0 and 1. All cursors start beyond the same entry, whichever range it
    // came from.
    for (const IndexRange& range : plan_.ranges) cursors_.emplace_back(range, direction, entry_);
}

bool Walk::makePlan(const WalkRequest& request) {
    // The cursors point into plan_.ranges, so they have to go before plan_ is replaced.
    cursors_.clear();
    changeCount_ = request.db.file().changeCount();
    const auto* dbSearch = dynamic_cast<const ZEBDbSearch*>(request.search);
    WalkPlan plan = dbSearch ? dbSearch->planWalk(request.db) : WalkPlan{};
    const auto isUsable = [&](const IndexRange& range) { return MakeUsable(request.db, *range.tag); };
    if (plan.ranges.empty() || !std::ranges::all_of(plan.ranges, isUsable)) plan.ranges = {IndexRange{}};

    // Only the tags are compared: entry_ remains a place in the same index even when the keys of a
    // range have changed.
    const bool isSame = std::ranges::equal(plan.ranges, plan_.ranges, {}, &IndexRange::tag, &IndexRange::tag);
    plan_ = std::move(plan);
    return isSame;
}

void Walk::standOn(const WalkRequest& request, const ZEBRec& rec) {
    // The record's place is where it is stored, whatever has been typed into it since.
    RecPtr<ZEBVDbRec> asStored;
    const IndexTagPtr& tag = plan_.ranges.front().tag;
    if (tag && !tag->coversAllTypes() && rec.recNum != 0) {
        if (const auto stored = StoredRec::read(request.db.file().thread().sql, rec.recNum))
            asStored = stored->makeRec(request.db, request.maker);
    }
    const ZEBRec& placed = asStored ? *asStored : rec;
    standsOn_ = rec.recNum;
    entry_ = entryInRanges(placed, plan_.ranges.size());
    // A record outside the ranges still has a place in the order from which the walk can go on. If
    // no range yields an entry, entry_ stays empty and place() returns false.
    for (const IndexRange& range : plan_.ranges) {
        if (!entry_) entry_ = EntryOf(range, placed);
    }
}

IndexCursor* Walk::nextCursor(const WalkRequest& request) {
    const ResultCode earlier = direction_ == Direction::forward ? RC_LESS : RC_GREATER;
    IndexCursor* best = nullptr;
    for (IndexCursor& cursor : cursors_) {
        // Every cursor needs a row or its end before the comparison, or an earlier row still
        // unread in one range would be passed over. Giving up is considered after a batch that
        // found nothing.
        while (cursor.needsRows()) {
            cursor.readAhead(request.db.file().thread(), {includeDeleted_, &plan_});
            if (cursor.needsRows() && GivesUp(request)) return nullptr;
        }
        if (!cursor.front()) continue;
        // The comparison is strict, so among equal entries the one from the earlier range wins. A
        // range without a tag stands alone in its plan, so best is still null for it and the tag
        // is not touched.
        if (!best ||
            plan_.ranges.front().tag->compare(cursor.front()->entry, best->front()->entry) == earlier)
            best = &cursor;
    }
    return best;
}

std::optional<INDEX_ENTRY_E> Walk::entryInRanges(const ZEBRec& rec, std::size_t count) const {
    for (const IndexRange& range : std::span(plan_.ranges).first(count)) {
        const auto entry = EntryOf(range, rec);
        if (entry && (!range.tag || range.tag->testRange(*entry, range.keys) == RC_OK)) return entry;
    }
    return std::nullopt;
}
