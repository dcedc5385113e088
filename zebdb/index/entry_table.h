#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "zebdb/index_tag.h"

class Query;
struct DbThread;

enum class Direction { forward, backward };

/// The table that holds one index's entries, in the order of its key callback.
class EntryTable {
public:
    EntryTable(DbThread& thread, const INDEX_TAG& tag);

    static void drop(DbThread& thread, RecNum id, std::int64_t digest);
    /// Forgets a table whose pages are too damaged to be freed. They stay in the file, unused.
    static void abandon(DbThread& thread, RecNum id, std::int64_t digest);
    bool exists();
    /// Reads every entry, to learn whether they are all there to be read, and in order.
    bool isDamaged();
    void create();

    void insert(const INDEX_ENTRY_E& entry);
    /// Removes a record's entry, which is found fastest when it is `expected`.
    void remove(RecNum number, const std::optional<INDEX_ENTRY_E>& expected);

    /// Hands `take` the entries after `from`, or from the near end of `range`, until it answers false. With
    /// each comes its record's row, as StoredRec reads it; both hold only for the call. False when the
    /// entries ran out first.
    using Take = std::function<bool(const INDEX_ENTRY_E& entry, const Query& row)>;
    bool read(Direction direction, std::optional<INDEX_ENTRY_E> from, const KeyRange& range,
              const Take& take);

    /// The table's name and the statements that use it, which depend on nothing else.
    struct Texts;

private:
    QByteArrayView storedForm(const INDEX_ENTRY_E& entry) const;

    DbThread& thread_;
    const INDEX_TAG& tag_;
    std::shared_ptr<const Texts> texts_;
};
