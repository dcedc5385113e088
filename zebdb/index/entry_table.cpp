#include "zebdb/index/entry_table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <utility>

#include "zebdb/storage/db_error.h"
#include "zebdb/storage/db_thread.h"
#include "zebdb/storage/stored_rec.h"

namespace {

constexpr qsizetype storedFrom = EntryReader::storedFrom;
constexpr qsizetype largestEntrySize = EntryReader::largestEntrySize;

/// The table and its collation share the name. With the digest in it, a process that still has an older
/// definition of the index cannot order the new entries by the old rules.
std::string TableName(RecNum id, std::int64_t digest) {
    return "index_" + std::to_string(id) + "_" + std::to_string(static_cast<std::uint64_t>(digest));
}

/// No key can stand for "just after every text that begins with this one". So the empty value stands for the
/// end of the sought range, and the key callback says on which side of that an entry lies.
int Collate(const INDEX_TAG& tag, DbThread& thread, QByteArrayView a, QByteArrayView b) {
    if (a.isEmpty() && b.isEmpty()) return 0;
    if (a.isEmpty()) return -Collate(tag, thread, b, a);
    const INDEX_ENTRY_E& entry = thread.collated[0].read(a);
    if (b.isEmpty()) {
        const KeyRequest request{.entry = &entry, .range = thread.soughtRange};
        return tag.keyCallback(KEY_COMPARE_WITH_STOP, tag, request) == RC_GREATER ? 1 : -1;
    }
    const ResultCode order = tag.compare(entry, thread.collated[1].read(b));
    return order == RC_LESS ? -1 : order == RC_GREATER ? 1 : 0;
}

}  // namespace

struct EntryTable::Texts {
    explicit Texts(std::string tableName)
        : name(std::move(tableName)),
          readFromStart(readAll + name + " CROSS JOIN records ON num = rec WHERE ? NOTNULL ORDER BY entry"),
          readAfter(readAll + name + " CROSS JOIN records ON num = rec WHERE entry > ? ORDER BY entry"),
          readBefore(readAll + name + " CROSS JOIN records ON num = rec WHERE entry < ? ORDER BY entry DESC"),
          insert("REPLACE INTO " + name + " VALUES (?, ?)"),
          removeEntry("DELETE FROM " + name + " WHERE entry = ?"),
          removeRec("DELETE FROM " + name + " WHERE rec = ?") {}

    static inline const std::string readAll = StoredRec::select(", entry FROM ");

    std::string name;
    std::string readFromStart;
    std::string readAfter;
    std::string readBefore;
    std::string insert;
    std::string removeEntry;
    std::string removeRec;
};

namespace {

/// Every search of an index reads its table afresh, so each thread writes the texts once. Redefining an index
/// gives it a new digest, so the texts of old definitions are let go now and then.
std::shared_ptr<const EntryTable::Texts> TextsOf(RecNum id, std::int64_t digest) {
    constexpr std::size_t mostKept = 64;
    thread_local std::map<std::pair<RecNum, std::int64_t>, std::shared_ptr<const EntryTable::Texts>> known;
    const std::pair key(id, digest);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    if (known.size() >= mostKept) known.clear();
    return known[key] = std::make_shared<const EntryTable::Texts>(TableName(id, digest));
}

}  // namespace

EntryTable::EntryTable(DbThread& thread, const INDEX_TAG& tag)
    : thread_(thread), tag_(tag), texts_(TextsOf(tag.id, tag.digest)) {
    if (thread.sql.hasCollation(texts_->name)) return;
    thread.sql.addCollation(texts_->name, [tag, &thread](QByteArrayView a, QByteArrayView b) {
        return Collate(tag, thread, a, b);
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
    return thread_.sql.number("SELECT count(*) FROM sqlite_schema WHERE name = ?",
                              CollatedBytes{texts_->name}) > 0;
}

bool EntryTable::isDamaged() {
    try {
        EntryReader reader;
        std::optional<INDEX_ENTRY_E> previous;
        for (Query rows = thread_.sql.query("SELECT entry FROM " + texts_->name); rows.next();) {
            const INDEX_ENTRY_E& entry = reader.read(rows.bytes(0));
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
    thread_.sql.run("CREATE TABLE " + texts_->name + " (entry TEXT PRIMARY KEY COLLATE " + texts_->name +
                    ", rec INTEGER NOT NULL) WITHOUT ROWID");
}

void EntryTable::insert(const INDEX_ENTRY_E& entry) {
    thread_.sql.run(texts_->insert, CollatedBytes{storedForm(entry)}, RecNumAt(entry.recPosition));
}

void EntryTable::remove(RecNum number, const std::optional<INDEX_ENTRY_E>& expected) {
    if (expected) {
        thread_.sql.run(texts_->removeEntry, CollatedBytes{storedForm(*expected)});
        if (thread_.sql.changedRows() > 0) return;
    }
    thread_.sql.run(texts_->removeRec, number);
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

    const std::string& select = !forward ? texts_->readBefore
                                : from   ? texts_->readAfter
                                         : texts_->readFromStart;
    Query rows = thread_.sql.query(select, CollatedBytes{from ? storedForm(*from) : QByteArrayView()});
    EntryReader reader;
    while (rows.next()) {
        if (!take(reader.read(rows.bytes(StoredRec::columnCount)), rows)) return true;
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
