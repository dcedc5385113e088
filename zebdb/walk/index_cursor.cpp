/*
 * Reads one range of an index, or the records table in number order, batch by batch into memory.
 * Either source hands its rows to the same callback, which notes how far the reading has come,
 * keeps the rows that pass the filter and decides when to stop. A batch may come back empty
 * without being the last, so the caller repeats readAhead() until needsRows() is false.
 */
#include "zebdb/walk/index_cursor.h"

#include <algorithm>

#include "zebdb/storage/db_error.h"
#include "zebdb/storage/db_thread.h"

namespace {

constexpr std::size_t largestBatch = 128;
/// Bounds the time for which a search that finds nothing keeps writers waiting.
constexpr int mostRowsSeenPerBatch = 2048;

bool IsWanted(const Query& row, const RowFilter& filter) {
    if (!filter.includeDeleted && row.integer(StoredRec::deletedColumn) != 0) return false;
    const auto& mayPass = filter.plan->mayPass;
    return !mayPass || mayPass(static_cast<RecType>(row.integer(StoredRec::typeColumn)),
                               row.bytes(StoredRec::packedColumn));
}

ResultCode OrderOf(const INDEX_TAG* tag, const INDEX_ENTRY_E& entry, const INDEX_ENTRY_E& other) {
    if (tag) return tag->compare(entry, other);
    if (entry.recPosition == other.recPosition) return RC_EQUAL;
    return entry.recPosition < other.recPosition ? RC_LESS : RC_GREATER;
}

}  // namespace

void IndexCursor::readAhead(DbThread& thread, const RowFilter& filter) {
    rows_.clear();
    next_ = 0;
    const INDEX_TAG* tag = range_->tag.get();
    const ResultCode beyond = direction_ == Direction::forward ? RC_GREATER : RC_LESS;
    const std::optional<INDEX_ENTRY_E> from = readTo_;
    int seen = 0;
    const EntryTable::Take take = [&](const INDEX_ENTRY_E& entry, const Query& row) {
        const ResultCode place = tag ? tag->testRange(entry, range_->keys) : RC_OK;
        ended_ = place == beyond;
        if (ended_) return false;
        // Unwanted rows move the place on too, so that the next batch starts beyond them.
        readTo_ = entry;
        if (place == RC_OK && IsWanted(row, filter)) rows_.push_back({entry, StoredRec::fromRow(row)});
        return rows_.size() < batchSize_ && ++seen < mostRowsSeenPerBatch;
    };
    const bool stoppedEarly = tag ? EntryTable(thread, *tag).read(direction_, readTo_, range_->keys, take)
                                  : readByNumber(thread, take);
    // False means that the rows ran out before the callback stopped the reading; a row beyond the
    // range has set ended_ already.
    if (!stoppedEarly) ended_ = true;
    // Rows that are out of order would lead the walk round in a circle.
    if (!ended_ && from && OrderOf(tag, *readTo_, *from) != beyond)
        throw DbError{RC_DAMAGED, "The file is damaged."};
    // Batches hold up to 1, 2, 4 rows and so on; from the eighth on it is 128.
    batchSize_ = std::min(batchSize_ * 2, largestBatch);
}

bool IndexCursor::readByNumber(DbThread& thread, const EntryTable::Take& take) const {
    static const auto select = StoredRec::select(" FROM records WHERE num ");
    static const auto after = select + "> ? ORDER BY num";
    static const auto before = select + "< ? ORDER BY num DESC";
    const bool forward = direction_ == Direction::forward;
    // Both queries leave out the starting number, so 0 and unsavedRecNum serve as the places
    // before the first record and after the last.
    const RecNum from = readTo_ ? RecNumAt(readTo_->recPosition) : forward ? 0 : unsavedRecNum;

    Query rows = thread.sql.query(forward ? after : before, from);
    while (rows.next()) {
        const auto number = static_cast<RecNum>(rows.integer(StoredRec::numColumn));
        if (!take({.recPosition = RecPosition(number)}, rows)) return true;
    }
    return false;
}
