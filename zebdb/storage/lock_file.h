#pragma once

#include <map>
#include <mutex>

#include "zebdb/database.h"

/// The empty file beside a database on whose bytes processes take their locks, which the system frees when a
/// process dies. Any thread may use it. Failures throw a DbError.
class LockFile {
public:
    /// Announces this process in its mode, and keeps others from opening until endOpening().
    LockFile(const ZEBString& dbFileName, OpenMode mode);
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    void endOpening();

    /// False while another process has the record. Locks of this process are counted.
    bool lockRecord(RecNum number);
    void unlockRecord(RecNum number);
    bool isLockedElsewhere(RecNum number) const;

private:
    void announce(OpenMode mode);

    int descriptor_;
    std::mutex mutex_;
    std::map<RecNum, int> uses_;
};
