#include "zebdb/index/entry_table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "zebdb/storage/db_error.h"
#include "zebdb/storage/db_thread.h"
#include "zebdb/storage/stored_rec.h"

namespace {

constexpr qsizetype storedFrom = offsetof(INDEX_ENTRY_E, recPosition);
constexpr qsizetype largestEntrySize = sizeof(INDEX_ENTRY_E) - storedFrom;

/// The table and its collation share the name. With the digest in it, a process that still has an older
/// definition of the index cannot order the new entries by the old rules.
std::string TableName(RecNum id, std::int64_t digest) {
    return "index_" + std::to_string(id) + "_" + std::to_string(static_cast<std::uint64_t>(digest));
}

INDEX_ENTRY_E EntryFrom(QByteArrayView stored) {
    INDEX_ENTRY_E entry;
    std::copy_n(stored.data(), std::min(stored.size(), largestEntrySize),
                reinterpret_cast<char*>(&entry) + storedFrom);
    return entry;
}

/// No key can stand for "just after every text that begins with this one". So the empty value stands for the
/// end of the sought range, and the key callback says on which side of that an entry lies.
int Collate(const INDEX_TAG& tag, const KeyRange* soughtRange, QByteArrayView a, QByteArrayView b) {
    if (a.isEmpty() && b.isEmpty()) return 0;
    if (a.isEmpty()) return -Collate(tag, soughtRange, b, a);
    const INDEX_ENTRY_E entry = EntryFrom(a);
    if (b.isEmpty()) {
        const KeyRequest request{.entry = &entry, .range = soughtRange};
        return tag.keyCallback(KEY_COMPARE_WITH_STOP, tag, request) == RC_GREATER ? 1 : -1;
    }
    const ResultCode order = tag.compare(entry, EntryFrom(b));
    return order == RC_LESS ? -1 : order == RC_GREATER ? 1 : 0;
}

}  // namespace

EntryTable::EntryTable(DbThread& thread, const INDEX_TAG& tag)
    : thread_(thread), tag_(tag), name_(TableName(tag.id, tag.digest)) {
    if (thread.sql.hasCollation(name_)) return;
    thread.sql.addCollation(name_, [tag, &thread](QByteArrayView a, QByteArrayView b) {
        return Collate(tag, thread.soughtRange, a, b);
    });
}

void EntryTable::drop(DbThread& thread, RecNum id, std::int64_t digest) {
    thread.sql.run("DROP TABLE IF EXISTS " + TableName(id, digest));
}

void EntryTable::abandon(DbThread& thread, RecNum id, std::int64_t digest) {
    thread.sql.run("PRAGMA writable_schema = ON");
    thread.sql.run("DELETE FROM sqlite_schema WHERE name = ?", CollatedBytes{TableName(id, digest)});
    thread.sql.run("PRAGMA writable_schema = RESET");
}

bool EntryTable::exists() {
    return thread_.sql.number("SELECT count(*) FROM sqlite_schema WHERE name = ?", CollatedBytes{name_}) > 0;
}

bool EntryTable::isDamaged() {
    try {
        std::optional<INDEX_ENTRY_E> previous;
        for (Query rows = thread_.sql.query("SELECT entry FROM " + name_); rows.next();) {
            const INDEX_ENTRY_E entry = EntryFrom(rows.bytes(0));
            if (previous && tag_.compare(*previous, entry) != RC_LESS) return true;
            previous = entry;
        }
        return false;
    } catch (const DbError& error) {
        return error.code == RC_DAMAGED;
    }
}

void EntryTable::create() {
    drop(thread_, tag_.id, tag_.digest);
    thread_.sql.run("CREATE TABLE " + name_ + " (entry TEXT PRIMARY KEY COLLATE " + name_ +
                    ", rec INTEGER NOT NULL) WITHOUT ROWID");
}

void EntryTable::insert(const INDEX_ENTRY_E& entry) {
    thread_.sql.run("REPLACE INTO " + name_ + " VALUES (?, ?)", CollatedBytes{storedForm(entry)},
                    RecNumAt(entry.recPosition));
}

void EntryTable::remove(RecNum number, const std::optional<INDEX_ENTRY_E>& expected) {
    if (expected) {
        thread_.sql.run("DELETE FROM " + name_ + " WHERE entry = ?", CollatedBytes{storedForm(*expected)});
        if (thread_.sql.changedRows() > 0) return;
    }
    thread_.sql.run("DELETE FROM " + name_ + " WHERE rec = ?", number);
}

bool EntryTable::read(Direction direction, std::optional<INDEX_ENTRY_E> from, const KeyRange& range,
                      const Take& take) {
    const bool forward = direction == Direction::forward;
    if (from && tag_.testRange(*from, range) == (forward ? RC_LESS : RC_GREATER)) from.reset();
    if (INDEX_ENTRY_E start; forward && !from) {
        if (tag_.keyCallback(KEY_BUILD_SEARCH_KEY, tag_, {.result = &start, .range = &range}) == RC_OK)
            from = start;
    }
    thread_.soughtRange = &range;

    const char* ending = !forward ? " WHERE entry < ? ORDER BY entry DESC"
                         : from   ? " WHERE entry > ? ORDER BY entry"
                                  : " WHERE ? NOTNULL ORDER BY entry";
    static const auto select = StoredRec::select(", entry FROM ");
    Query rows = thread_.sql.query(select + name_ + " CROSS JOIN records ON num = rec" + ending,
                                   CollatedBytes{from ? storedForm(*from) : QByteArrayView()});
    while (rows.next()) {
        if (!take(EntryFrom(rows.bytes(StoredRec::columnCount)), rows)) return true;
    }
    return false;
}

QByteArrayView EntryTable::storedForm(const INDEX_ENTRY_E& entry) const {
    QByteArrayView bytes(reinterpret_cast<const char*>(&entry) + storedFrom,
                         std::min<qsizetype>(tag_.entrySize, largestEntrySize));
    // Reading puts the zeros back. Only the end of a range is stored as nothing at all.
    while (bytes.size() > 1 && bytes.back() == 0) bytes.chop(1);
    return bytes;
}
