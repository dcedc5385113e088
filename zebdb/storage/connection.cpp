/*
 * Wraps a SQLite connection and its statements, and throws when a call that it checks fails. The
 * connection prepares each SQL text once and keeps the statement; a Query binds values, steps
 * through the rows and resets the statement at its end. Two queries of the same text alive at once
 * would therefore disturb each other. SQLite holds pointers to the connection and its collations,
 * so these must stay at their addresses.
 */
#include "zebdb/storage/connection.h"

#include <sqlite3.h>

#include <thread>

#include "zebdb/storage/db_error.h"

namespace {

void Require(int code, sqlite3* handle) {
    if (code != SQLITE_OK) throw ErrorFromSqlite(code, sqlite3_errmsg(handle));
}

/// SQLite takes a null pointer for NULL, whatever the length.
const char* DataOf(QByteArrayView bytes) {
    return bytes.isNull() ? "" : bytes.data();
}

}  // namespace

Query::~Query() {
    // The result can be ignored: it only repeats the error of the last step, which next() has
    // thrown already.
    sqlite3_reset(statement_);
}

bool Query::next() {
    const int code = sqlite3_step(statement_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) Require(code, sqlite3_db_handle(statement_));
    return code == SQLITE_ROW;
}

std::int64_t Query::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QByteArrayView Query::bytes(int column) const {
    // The view points into SQLite's own memory and holds only until the next step or the reset.
    // NULL and an empty blob both give an empty view.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {data, data ? sqlite3_column_bytes(statement_, column) : 0};
}

void Query::bind(int position, std::int64_t value) {
    Require(sqlite3_bind_int64(statement_, position, value), sqlite3_db_handle(statement_));
}

void Query::bind(int position, QByteArrayView value) {
    // SQLITE_TRANSIENT makes SQLite copy the value, so the caller's bytes need not outlive this
    // call.
    Require(sqlite3_bind_blob64(statement_, position, DataOf(value), value.size(), SQLITE_TRANSIENT),
            sqlite3_db_handle(statement_));
}

void Query::bind(int position, CollatedBytes value) {
    // Bound as text because SQLite applies collations to text only, and compares blobs byte by
    // byte.
    Require(sqlite3_bind_text64(statement_, position, DataOf(value.bytes), value.bytes.size(),
                                SQLITE_TRANSIENT, SQLITE_UTF8),
            sqlite3_db_handle(statement_));
}

Connection::Connection(const ZEBString& fileName, OpenMode mode) : mode_(mode) {
    // A process that has the file to itself keeps its one lock, and so makes no system call to start a read.
    const char* fileSystem = mode == OpenMode::exclusive ? "unix-excl" : nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking, so only one thread at a time may use
    // the connection.
    constexpr int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(fileName.toUtf8().constData(), &handle, flags, fileSystem);
    // Taken over before the check, because SQLite mostly gives a handle even when opening fails,
    // and that must be closed too.
    handle_.reset(handle);
    Require(code, handle);
    sqlite3_busy_handler(
        handle, [](void* self, int attempts) { return static_cast<Connection*>(self)->onBusy(attempts); },
        this);
}

Connection::~Connection() = default;

void Connection::configure() {
    // Truncating the journal is synced to disk, where deleting it is not.
    run(mode_ == OpenMode::exclusive ? "PRAGMA journal_mode = WAL" : "PRAGMA journal_mode = TRUNCATE");
    run("PRAGMA synchronous = FULL");
    run("PRAGMA cell_size_check = ON");
    run("PRAGMA temp_store = MEMORY");
    // A negative size is in KiB, so this is 64 MiB whatever the page size.
    run("PRAGMA cache_size = -65536");
}

void Connection::leaveFileAlone() {
    // Otherwise, closing the last connection would copy the write-ahead log into the database
    // file.
    sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

int Connection::changedRows() const {
    return sqlite3_changes(handle_.get());
}

bool Connection::isInTransaction() const {
    return !sqlite3_get_autocommit(handle_.get());
}

bool Connection::isReadOnly() const {
    return sqlite3_db_readonly(handle_.get(), "main") == 1;
}

void Connection::addCollation(const std::string& name, Collation collation) {
    const auto compare = [](void* held, int sizeA, const void* a, int sizeB, const void* b) {
        return (*static_cast<Collation*>(held))({static_cast<const char*>(a), sizeA},
                                                {static_cast<const char*>(b), sizeB});
    };
    // SQLite calls through this pointer at every comparison, so the collation is kept in the
    // connection and not in the caller's argument.
    Collation& held = collations_[name] = std::move(collation);
    Require(sqlite3_create_collation(handle_.get(), name.c_str(), SQLITE_UTF8, &held, compare),
            handle_.get());
}

sqlite3_stmt* Connection::prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v3(handle_.get(), sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
            handle_.get());
    statements_.emplace(sql, statement);
    return statement;
}

// SQLite's own handler backs off further and further, which lets a busy writer starve the others.
int Connection::onBusy(int attempts) {
    constexpr std::chrono::microseconds pause{250};
    const auto now = std::chrono::steady_clock::now();
    // Attempt 0 begins a new wait, so `patience` is measured afresh for each one.
    if (attempts == 0) busySince_ = now;
    std::this_thread::sleep_for(pause);
    // False makes SQLite give up, and the waiting call fails with SQLITE_BUSY.
    return now - busySince_ < patience;
}

void Connection::Close::operator()(sqlite3* handle) const {
    // SQLite refuses to close a connection that still has statements, so they must be finalized
    // first.
    sqlite3_close(handle);
}

void Connection::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
