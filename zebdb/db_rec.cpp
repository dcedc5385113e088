// Locking and fetching.
#include "zebdb/db_rec.h"

#include <utility>

#include "zebdb/db_search.h"
#include "zebdb/storage/db_file.h"
#include "zebdb/storage/stored_rec.h"
#include "zebdb/walk/walk.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

bool IsOpen(const ZEBDb* db) {
    return Check(db, "db != NULL") && db->openResult() == RC_OK;
}

std::optional<StoredRec> ReadLatest(ZEBDb& db, RecNum number) {
    return StoredRec::read(db.file().refreshedThread().sql, number);
}

}  // namespace

ZEBDbRec::~ZEBDbRec() {
    unlock();
}

RecNum ZEBDbRec::numRecs() const {
    return db_ ? db_->numRecs() : 0;
}

// The lock comes before the base class is told of the use, so a refused or failed lock never
// reaches ZEBRec::use().
ResultCode ZEBDbRec::use() {
    if (!IsOpen(db_)) return RC_NOT_OPEN;
    bool locked = false;
    const ResultCode result = Attempt(DbAction::read, db_->fileName(), [&] { locked = lock(); });
    if (result != RC_OK) return result;
    return locked ? ZEBRec::use() : reportInUse();
}

void ZEBDbRec::unuse() {
    unlock();
    ZEBRec::unuse();
}

// An object holds at most one lock, on lockedNum_. With 5 locked and recNum now 8, 5 is given up
// first; if 8 is then refused, nothing is held. An unsaved record counts as locked, with
// lockedNum_ at 0.
bool ZEBDbRec::lock() {
    if (lockedNum_ == recNum) return true;
    unlock();
    if (recNum != 0 && !db_->file().locks().lockRecord(recNum)) return false;
    lockedNum_ = recNum;
    return true;
}

void ZEBDbRec::unlock() {
    // The number is cleared in the same step, so a second call, such as the destructor's after
    // unuse(), does nothing.
    if (lockedNum_ != 0) db_->file().locks().unlockRecord(std::exchange(lockedNum_, 0));
}

ResultCode ZEBDbRec::reportInUse() const {
    ZEBMsg::userMsg(ZEBString("Record #%1 is in use by another user.").arg(recNum));
    return RC_IN_USE;
}

void ZEBVDbRec::setItemDefAndInitItem(ZEBRecDef* def) {
    ZEBDbRec::setItemDefAndInitItem(def);
    recTypeField = recType();
}

RecPtr<> ZEBVDbRec::newRec(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                           ZEBSearch* search) const {
    if (!Check(cmd >= DB_FIRST && cmd <= DB_BY_NUMBER, "Cmd is a database command")) return nullptr;
    // Asking for number 0 makes a new record, so the lookup below is skipped just as for DB_NEW.
    const bool wantsNew = cmd == DB_NEW || (cmd == DB_BY_NUMBER && number == 0);
    RecPtr<ZEBVDbRec> rec;
    if (!wantsNew) {
        if (!IsOpen(db())) return nullptr;
        // A message box runs the event loop, which could come back to this very search.
        const DeferMessages deferMessages;
        const ResultCode result = Attempt(DbAction::read, db()->fileName(), [&] {
            rec = cmd == DB_BY_NUMBER ? fetchByNumber(number, flags)
                                      : Walk::move({*db(), *this, cmd, current, flags, search});
        });
        if (result != RC_OK) return nullptr;
    }
    // After a lookup, this is reached only if the read itself worked, so a read error is never
    // answered with a new record.
    if (!rec && (wantsNew || (flags & DBFLAG_NEW_IF_NONE))) rec = RecCast<ZEBVDbRec>(constructRec());
    return rec && (flags & DBFLAG_USE) ? takeForChange(std::move(rec)) : std::move(rec);
}

RecPtr<ZEBVDbRec> ZEBVDbRec::fetchByNumber(RecNum number, std::uint32_t flags) const {
    const auto stored = ReadLatest(*db(), number);
    // A deleted record is still stored, and is given only to a caller that asks with
    // DBFLAG_NUMBER_DELETED.
    if (!stored || (stored->deleted && !(flags & DBFLAG_NUMBER_DELETED))) return nullptr;
    auto rec = stored->makeRec(*db(), *this);
    if (!rec) stored->reportDamage();
    return rec;
}

RecPtr<ZEBVDbRec> ZEBVDbRec::takeForChange(RecPtr<ZEBVDbRec> rec) {
    if (rec->use() != RC_OK) return nullptr;
    // Another process may have saved it between the read and the lock.
    const bool isShared = rec->db()->openMode() == OpenMode::shared;
    // Calling load() with the same number does not end the use, so the lock just taken still holds
    // while the newer values come in.
    if (isShared && rec->isStale() && rec->load(rec->recNum) != RC_OK) return nullptr;
    return rec;
}

ResultCode ZEBVDbRec::load(RecNum number) {
    if (!IsOpen(db())) return RC_NOT_OPEN;
    std::optional<StoredRec> stored;
    const ResultCode result =
        Attempt(DbAction::read, db()->fileName(), [&] { stored = ReadLatest(*db(), number); });
    if (result != RC_OK) return result;
    // The object keeps its type, so a stored record of another type counts as not found.
    if (!stored || stored->type != recType()) return RC_NOT_FOUND;
    // Tried on another object first, so that damage leaves this one as it was.
    if (!stored->makeRec(*db(), *this)) {
        stored->reportDamage();
        return RC_DAMAGED;
    }
    // The lock belongs to the old number, so moving to another record ends the use; reloading the
    // same one keeps it.
    if (number != recNum) unuse();
    return stored->loadInto(*this) ? RC_OK : RC_DAMAGED;
}

bool ZEBVDbRec::isStale() const {
    if (recNum == 0 || !IsOpen(db())) return false;
    // Starting from version_ makes a read that fails count as not stale.
    std::int64_t stored = version_;
    Attempt(DbAction::read, db()->fileName(), [&] {
        stored =
            db()->file().refreshedThread().sql.number("SELECT version FROM records WHERE num = ?", recNum);
    });
    return stored != version_;
}
