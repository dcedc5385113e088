// Saving a record.
#include "zebdb/db_rec.h"
#include "zebdb/index/index_upkeep.h"
#include "zebdb/storage/db_file.h"
#include "zebdb/storage/stored_rec.h"
#include "zebdb/transaction.h"
#include "zebprog/core/check.h"

// Failure comes in two ways: attempt holds what went wrong by a throw, result what write() refused
// without one. The commit is reached only when both are RC_OK.
ResultCode ZEBVDbRec::save() {
    if (!Check(db(), "db != NULL")) return RC_NOT_OPEN;
    ZEBTransaction transaction(*db());
    ResultCode result = transaction.result();
    if (result != RC_OK) return result;
    const ResultCode attempt =
        Attempt(DbAction::save, db()->fileName(), [&] { result = write(transaction); });
    if (attempt != RC_OK) return attempt;
    return result == RC_OK ? transaction.commit() : result;
}

ResultCode ZEBVDbRec::write(ZEBTransaction& transaction) {
    DbFile& file = db()->file();
    Connection& sql = file.thread().sql;

    ZEBPackBuffer buffer;
    if (const ResultCode result = pack(buffer); result != RC_OK)
        throw DbError{result, "The record holds a value that cannot be stored."};
    StoredRec updated{.num = recNum,
                      .type = recType(),
                      .deleted = isDeleted(),
                      .version = file.newVersion(),
                      .packed = buffer.data().toByteArray()};

    std::optional<StoredRec> stored;
    if (recNum == 0) {
        const RecNum highest = StoredRec::highestNum(sql);
        if (highest >= highestRecNum) throw DbError{RC_REFUSED, "The database has no record numbers left."};
        updated.num = highest + 1;
    } else {
        stored = StoredRec::read(sql, recNum);
        // RC_OK also means that stored holds a record, which the comparison below relies on:
        // checkOverwrite() answers a missing one with RC_STALE.
        if (const ResultCode result = checkOverwrite(stored ? &*stored : nullptr, updated); result != RC_OK)
            return result;
        // Saving the same values again gives other holders of the record no reason to be refused.
        if (stored->packed == updated.packed) updated.version = stored->version;
    }

    updated.write(sql);
    // Done before the indexes are updated, so that the undo step is already registered if that
    // update fails.
    becomeStored(transaction, updated);
    UpdateIndexes(*db(), transaction, updated, stored ? &*stored : nullptr);

    // Other threads may read the old record again until the commit, so the change is noted then too.
    const auto noteChange = [&file, type = updated.type] { file.noteChange(type); };
    file.publishChange(updated.type);
    noteChange();
    transaction.onCommit(noteChange);
    transaction.onRollback(noteChange);
    return RC_OK;
}

// A version that moved on is no conflict when the bytes are the same: with version_ 7 and a stored
// version 9, equal packed values still pass. A missing record, or one of another type, gives
// RC_STALE.
ResultCode ZEBVDbRec::checkOverwrite(const StoredRec* stored, const StoredRec& updated) const {
    if (db()->openMode() == OpenMode::shared && db()->file().locks().isLockedElsewhere(recNum))
        return reportInUse();
    if (stored && stored->type == updated.type &&
        (stored->version == version_ || stored->packed == updated.packed)) {
        return RC_OK;
    }
    ZEBMsg::userMsg(ZEBString("Record #%1 was changed elsewhere after it was opened here, so it has not been "
                              "saved.  Open it again and repeat your changes.")
                        .arg(recNum));
    return RC_STALE;
}

void ZEBVDbRec::becomeStored(ZEBTransaction& transaction, const StoredRec& stored) {
    const std::shared_ptr<ZEBVDbRec> self = Hold(this);
    // The old values are captured here, before the lines below replace them, and self keeps the
    // object alive for as long as this step is held.
    transaction.onRollback([self, number = recNum, version = version_, changed = isChanged()] {
        // A record first saved in this transaction loses its new number again, so the lock on that
        // number goes too.
        if (number == 0) self->unlock();
        self->recNum = number;
        self->version_ = version;
        self->setChanged(changed);
    });
    // Purging waits for the commit, so that a rollback still finds the deleted sub-records in the
    // object.
    transaction.onCommit([self] { self->purgeDeletedSubRecs(); });
    recNum = stored.num;
    version_ = stored.version;
    setChanged(false);
    // A new record in use had no number to lock until now. For one already locked, lock() returns
    // at once.
    if (isInUse()) lock();
}
