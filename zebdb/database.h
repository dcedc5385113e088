#pragma once

#include <cstdint>
#include <memory>

#include "zebdb/index_table.h"
#include "zebprog/core/numbers.h"
#include "zebprog/core/result.h"

class DbFile;

enum class OpenMode {
    exclusive = 2,  ///< One process, with the write-ahead log.
    shared = 5,     ///< Several processes, with the rollback journal, which also works on a shared drive.
};

/// A database file: records of any type under one numbering, and their indexes. Any thread may use it, each
/// through a connection of its own. It must outlive its records, searches and worker threads.
class ZEBDb {
public:
    /// Opens the file, creating it when there is none. On failure the user is told why, the file is left
    /// as it was, and openResult() and every later operation answer with the reason.
    ZEBDb(ZEBString fileName, OpenMode mode);
    ZEBDb(const ZEBDb&) = delete;
    ZEBDb& operator=(const ZEBDb&) = delete;
    virtual ~ZEBDb();

    ResultCode openResult() const;
    const ZEBString& fileName() const;
    OpenMode openMode() const;

    /// The highest record number given so far.
    RecNum numRecs() const;

    /// Differs from its earlier value once a record of `type` was saved, or such a save undone: at once
    /// in this process, and for other processes as of this thread's latest fetch. Cheap enough to ask per
    /// row.
    std::uint64_t typeStamp(RecType type) const;

    IndexTable& indexes() const { return indexes_; }
    /// For this library's own use.
    DbFile& file() const { return *file_; }

private:
    std::unique_ptr<DbFile> file_;
    mutable IndexTable indexes_;
};

/// The database of records of varying length and type, which is the only kind there is.
using ZEBVDb = ZEBDb;
