#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#include "zebdb/storage/db_thread.h"
#include "zebdb/storage/lock_file.h"

/// The inside of a ZEBDb: the open file, and the count of its changes by which everything cached is checked.
class DbFile {
public:
    /// Tells the user when the file cannot be opened.
    DbFile(ZEBString name, OpenMode mode);

    const ZEBString& name() const { return name_; }
    OpenMode mode() const { return mode_; }
    ResultCode openResult() const { return openResult_; }

    // Only for a file that opened.
    LockFile& locks() { return *locks_; }
    /// The calling thread's connection, opened when first needed.
    DbThread& thread();
    /// thread(), after taking note of what other processes have committed.
    DbThread& refreshedThread();

    /// Grows whenever what a read would give may have changed.
    std::uint64_t changeCount() const { return changeCount_; }
    void noteChange() { ++changeCount_; }
    void noteChange(RecType type);
    /// Lets other processes learn that the open transaction changes records of `type`.
    void publishChange(RecType type);
    std::uint64_t typeStamp(RecType type) const;

    /// A number that no earlier version of a record or stamp has had, here or in another process.
    std::int64_t newVersion() { return ++latestVersion_; }

private:
    struct TypeStamp {
        std::uint64_t local = 0;
        std::int64_t published = 0;
    };

    void open();

    ZEBString name_;
    OpenMode mode_;
    std::atomic<std::uint64_t> changeCount_ = 1;
    std::atomic<std::int64_t> latestVersion_;
    mutable std::mutex stampMutex_;
    std::map<RecType, TypeStamp> typeStamps_;
    // The connections close before the locks go.
    std::optional<LockFile> locks_;
    DbThreads threads_;
    ResultCode openResult_;
};
