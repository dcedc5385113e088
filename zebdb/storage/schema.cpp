#include "zebdb/storage/schema.h"

#include <string>

#include "zebdb/storage/connection.h"
#include "zebdb/storage/db_error.h"

namespace {

constexpr std::int64_t applicationId = 0x54424f58;  // "TBOX"
constexpr std::int64_t formatVersion = 1;

constexpr const char* tables[] = {
    "CREATE TABLE records (num INTEGER PRIMARY KEY, type INTEGER NOT NULL, deleted INTEGER NOT NULL,"
    " version INTEGER NOT NULL, packed BLOB NOT NULL)",
    "CREATE TABLE type_stamps (type INTEGER PRIMARY KEY, stamp INTEGER NOT NULL)",
    "CREATE TABLE indexes (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, digest INTEGER NOT NULL,"
    " behind INTEGER NOT NULL, file_size INTEGER NOT NULL, file_digest INTEGER NOT NULL)",
};

/// Whether the file is still empty.
bool Inspect(Connection& sql) {
    const std::int64_t id = sql.number("PRAGMA application_id");
    const std::int64_t version = sql.number("PRAGMA user_version");
    if (id == applicationId && version > formatVersion)
        throw DbError{RC_WRONG_FORMAT, "It was written by a newer version of this program."};
    const bool isEmpty = sql.number("SELECT count(*) FROM sqlite_schema") == 0 && id == 0 && version == 0;
    if (!isEmpty && (id != applicationId || version != formatVersion))
        throw DbError{RC_WRONG_FORMAT, "The file is not a database of this program."};
    if (sql.isReadOnly()) throw DbError{RC_OPEN_FAILED, "The file is read-only."};
    if (!isEmpty) sql.run("SELECT max(num) FROM records");
    return isEmpty;
}

void WriteVersion(Connection& sql) {
    sql.run("PRAGMA user_version = " + std::to_string(formatVersion));
}

/// Until the write-ahead log has had a page, SQLite asks the system for the file's size at every read, which
/// is a large part of the time that a fetch takes.
void StartLog(Connection& sql) {
    try {
        WriteVersion(sql);
    } catch (const DbError&) {
        // On a full disk the records can still be read.
    }
}

void CreateTables(Connection& sql) {
    sql.run("BEGIN IMMEDIATE");
    for (const char* table : tables) sql.run(table);
    sql.run("PRAGMA application_id = " + std::to_string(applicationId));
    WriteVersion(sql);
    sql.run("COMMIT");
}

}  // namespace

void PrepareFile(Connection& sql) {
    try {
        const bool isEmpty = Inspect(sql);
        sql.configure();
        if (isEmpty) {
            CreateTables(sql);
        } else if (sql.mode() == OpenMode::exclusive) {
            StartLog(sql);
        }
    } catch (DbError& error) {
        sql.leaveFileAlone();
        if (error.code == RC_WRITE_FAILED) error.code = RC_OPEN_FAILED;
        throw;
    }
}
