/*
 * Opens a database under its process locks, hands each thread its own connection and keeps the
 * counters that show when cached data is stale. Changes in this process raise changeCount_
 * directly. Those of other processes are found in refreshedThread(), first by SQLite's
 * data_version and then by the stamps that publishChange() writes to type_stamps.
 */
#include "zebdb/storage/db_file.h"

#include <QRandomGenerator>

#include "zebdb/storage/schema.h"

// openResult_ is declared last, so open() runs with the other members constructed. The shift keeps
// the random start below 2^62, which leaves the signed counter at least 2^62 steps before it
// overflows.
DbFile::DbFile(ZEBString name, OpenMode mode)
    : name_(std::move(name)),
      mode_(mode),
      latestVersion_(static_cast<std::int64_t>(QRandomGenerator::system()->generate64() >> 2)),
      openResult_(Attempt(DbAction::open, name_, [this] { open(); })) {}

void DbFile::open() {
    locks_.emplace(name_, mode_);
    try {
        auto first = std::make_unique<DbThread>(name_, mode_);
        PrepareFile(first->sql);
        threads_.add(std::move(first));
        // Until here other processes wait in their LockFile constructor, so none of them meets a
        // file whose tables are half made.
        locks_->endOpening();
    } catch (const DbError&) {
        locks_.reset();
        throw;
    }
}

DbThread& DbFile::thread() {
    if (DbThread* known = threads_.find()) return *known;
    if (auto spare = threads_.takeSpare()) return threads_.add(std::move(spare));
    auto added = std::make_unique<DbThread>(name_, mode_);
    added->sql.configure();
    return threads_.add(std::move(added));
}

DbThread& DbFile::refreshedThread() {
    DbThread& current = thread();
    if (mode_ == OpenMode::exclusive) return current;
    const std::int64_t dataVersion = current.sql.number("PRAGMA data_version");
    if (dataVersion == current.dataVersion) return current;

    noteChange();
    Query rows = current.sql.query("SELECT type, stamp FROM type_stamps");
    while (rows.next()) {
        const std::lock_guard lock(stampMutex_);
        TypeStamp& stamp = typeStamps_[static_cast<RecType>(rows.integer(0))];
        // This process's own stamps are already in `published`, so only types changed elsewhere
        // get a new local count.
        if (stamp.published != rows.integer(1)) stamp = {++changeCount_, rows.integer(1)};
    }
    current.dataVersion = dataVersion;
    return current;
}

void DbFile::noteChange(RecType type) {
    const std::lock_guard lock(stampMutex_);
    typeStamps_[type].local = ++changeCount_;
}

void DbFile::publishChange(RecType type) {
    if (mode_ == OpenMode::exclusive) return;
    const std::int64_t stamp = newVersion();
    thread().sql.run("REPLACE INTO type_stamps VALUES (?, ?)", type, stamp);
    const std::lock_guard lock(stampMutex_);
    typeStamps_[type].published = stamp;
}

std::uint64_t DbFile::typeStamp(RecType type) const {
    const std::lock_guard lock(stampMutex_);
    const auto stamp = typeStamps_.find(type);
    // Counts handed out start at 2, so 0 can only mean that no change of the type was noted.
    return stamp == typeStamps_.end() ? 0 : stamp->second.local;
}
