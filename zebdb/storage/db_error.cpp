/*
 * Turns SQLite result codes into the program's own codes, with a sentence for the user, and words
 * the message that shows such an error. ErrorFromSqlite() builds the DbError; when one ends the
 * work of Attempt(), Report() tells the user, and the code it returns becomes the result of the
 * whole operation.
 */
#include "zebdb/storage/db_error.h"

#include <sqlite3.h>

#include "zebprog/core/messages.h"

DbError ErrorFromSqlite(int sqliteCode, const char* detail) {
    constexpr int primaryCodeMask = 0xff;
    // Failed reads are told apart by the extended code, before the mask: SQLITE_IOERR_SHORT_READ
    // is 522, and 522 & 0xff is 10, plain SQLITE_IOERR, which below counts as a failed write.
    if (sqliteCode == SQLITE_IOERR_READ || sqliteCode == SQLITE_IOERR_SHORT_READ)
        return {RC_READ_FAILED, "The disk could not be read."};
    switch (sqliteCode & primaryCodeMask) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {RC_IN_USE, "The database is in use by another user.  Try again."};
        case SQLITE_FULL: return {RC_WRITE_FAILED, "The disk is full."};
        case SQLITE_IOERR: return {RC_WRITE_FAILED, "The disk is full or cannot be written to."};
        case SQLITE_PERM:
        case SQLITE_READONLY: return {RC_WRITE_FAILED, "The file or its folder is read-only."};
        case SQLITE_CANTOPEN: return {RC_OPEN_FAILED, "The file or its folder is missing or read-only."};
        case SQLITE_NOTADB: return {RC_WRONG_FORMAT, "The file is not a database of this program."};
        case SQLITE_CORRUPT: return {RC_DAMAGED, "The file is damaged."};
        case SQLITE_NOMEM: return {RC_REFUSED, "There is not enough memory."};
        case SQLITE_TOOBIG: return {RC_REFUSED, "The record is too large."};
        default: return {RC_DAMAGED, ZEBString("The file is damaged (%1).").arg(ZEBString::fromUtf8(detail))};
    }
}

ResultCode Report(const DbError& error, DbAction action, const ZEBString& fileName) {
    const char* verb = action == DbAction::open ? "open" : action == DbAction::read ? "read from" : "save to";
    ZEBMsg::userMsg(ZEBString("Unable to %1 '%2'.  %3").arg(verb, fileName, error.reason), MsgStyle::error);
    return error.code;
}
