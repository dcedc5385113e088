#pragma once

#include <optional>
#include <vector>

#include "zebdb/db_search.h"
#include "zebdb/index/entry_table.h"
#include "zebdb/storage/stored_rec.h"

/// Which rows are worth copying out of the database.
struct RowFilter {
    bool includeDeleted = false;
    const WalkPlan* plan = nullptr;
};

/// Moves along one range of an index, or without a tag along the record numbers. It reads ahead, in batches
/// that grow, and holds no lock between them. Whoever owns it discards it when the database changes.
class IndexCursor {
public:
    struct Row {
        INDEX_ENTRY_E entry;
        StoredRec stored;
    };

    /// Starts just beyond `from`, or at the near end of `range`, which must outlive the cursor.
    IndexCursor(const IndexRange& range, Direction direction, const std::optional<INDEX_ENTRY_E>& from)
        : range_(&range), direction_(direction), readTo_(from) {}

    /// Whether readAhead() has to come first for front() to tell anything.
    bool needsRows() const { return next_ == rows_.size() && !ended_; }
    void readAhead(DbThread& thread, const RowFilter& filter);

    /// Null at the end.
    const Row* front() const { return next_ < rows_.size() ? &rows_[next_] : nullptr; }
    void pop() { ++next_; }

private:
    bool readByNumber(DbThread& thread, const EntryTable::Take& take) const;

    const IndexRange* range_;
    Direction direction_;
    std::optional<INDEX_ENTRY_E> readTo_;
    std::vector<Row> rows_;
    std::size_t next_ = 0;
    std::size_t batchSize_ = 1;
    bool ended_ = false;
};
