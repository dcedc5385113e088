#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "zebdb/index/catalog.h"
#include "zebdb/index/entry_reader.h"
#include "zebdb/storage/connection.h"
#include "zebdb/storage/db_error.h"

/// What one thread has of one database: its connection, its open transaction and what it last saw.
struct DbThread {
    DbThread(const ZEBString& fileName, OpenMode mode) : sql(fileName, mode) {}

    Connection sql;

    int transactionDepth = 0;
    /// Why the open transaction can no longer be committed, or RC_OK.
    ResultCode transactionFailure = RC_OK;
    std::vector<std::function<void()>> rollbackActions;
    std::vector<std::function<void()>> commitActions;
    /// The records whose quick-list lines the transaction has still to write, in the order of their saves.
    std::vector<std::pair<IndexTagPtr, RecNum>> unlistedSaves;

    /// SQLite's count of other connections' commits.
    std::optional<std::int64_t> dataVersion;
    /// The catalog as of a change count.
    std::optional<std::uint64_t> catalogChangeCount;
    std::vector<CatalogRow> catalog;
    /// The range whose end a backward move is looking for, for the collation that answers it.
    const KeyRange* soughtRange = nullptr;
    /// Where the collations of index tables read the two entries that they compare.
    EntryReader collated[2];
};

/// The threads of a database. Each one has its part until the thread ends or the database does.
class DbThreads {
public:
    DbThreads();
    DbThreads(const DbThreads&) = delete;
    DbThreads& operator=(const DbThreads&) = delete;
    ~DbThreads();

    /// The calling thread's part, or null.
    DbThread* find() const;
    /// The part that an ended thread left behind, or null. One is kept, because a list starts a worker at
    /// every key press, and a new connection would have to read all its pages again.
    std::unique_ptr<DbThread> takeSpare();
    DbThread& add(std::unique_ptr<DbThread> thread);

private:
    struct Shared;
    struct Claim;

    static std::vector<std::unique_ptr<Claim>>& claimsOfThisThread();

    std::shared_ptr<Shared> shared_;
};
