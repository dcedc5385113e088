#pragma once

#include "zebprog/core/result.h"
#include "zebprog/core/text.h"

/// Thrown within this library only. Each public operation turns it into a result code and a message.
struct DbError {
    ResultCode code;
    /// A sentence for the user.
    ZEBString reason;
};

/// What an SQLite failure means to the user. `detail` is SQLite's own wording.
DbError ErrorFromSqlite(int sqliteCode, const char* detail);

enum class DbAction { open, read, save };

/// Tells the user what could not be done with the file and why, and gives the code.
ResultCode Report(const DbError& error, DbAction action, const ZEBString& fileName);

/// Runs `work`, and reports the DbError that ends it.
template <class Work>
ResultCode Attempt(DbAction action, const ZEBString& fileName, Work work) {
    try {
        work();
        return RC_OK;
    } catch (const DbError& error) {
        return Report(error, action, fileName);
    }
}
