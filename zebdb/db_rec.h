#pragma once

#include "zebprog/core/rec.h"

class ZEBDb;
class ZEBTransaction;
struct StoredRec;

/// A record of a database, which can be locked against other processes.
class ZEBDbRec : public ZEBRec {
public:
    /// Gives up the lock.
    ~ZEBDbRec() override;

    ZEBDb* db() const { return db_; }
    RecNum numRecs() const override;

    /// RC_IN_USE, with a message, while another process has the record in use. The lock dies with its
    /// process; objects of one process share it. An unsaved record has nothing to lock until it is saved.
    [[nodiscard]] ResultCode use() override;
    void unuse() override;

protected:
    void setDb(ZEBDb* db) { db_ = db; }
    /// Locks the record's number, unless it has none or is locked already.
    bool lock();
    void unlock();
    ResultCode reportInUse() const;

private:
    ZEBDb* db_ = nullptr;
    RecNum lockedNum_ = 0;
};

/// A database record that carries its type, so that one database holds records of every type.
class ZEBVDbRec : public ZEBDbRec {
public:
    /// recType() as a value that a system definition can show as its field 1.
    ZEBInt recTypeField;

    void setItemDefAndInitItem(ZEBRecDef* def) override;

    /// Makes each record as its own type through constructRec(). A search given here is a ZEBDbSearch; with
    /// none, every record is walked in number order. A walk tells the user of a damaged record and goes on.
    RecPtr<> newRec(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                    ZEBSearch* search) const override;
    ResultCode load(RecNum number) override;

    /// Writes the record and its index entries in one transaction. Refused with RC_IN_USE while another
    /// process has it in use, and with RC_STALE when the stored record changed since this object read it.
    [[nodiscard]] ResultCode save() override;
    /// Whether the stored record changed since this object read or saved it.
    bool isStale() const;

protected:
    /// Called once the stored values are in, whichever definition fetched the record, and before it is
    /// marked unchanged. A class whose values differ in memory converts them here.
    virtual void finishLoad() {}

private:
    friend struct StoredRec;

    RecPtr<ZEBVDbRec> fetchByNumber(RecNum number, std::uint32_t flags) const;
    /// Locks a fetched record and makes sure that it is the latest.
    static RecPtr<ZEBVDbRec> takeForChange(RecPtr<ZEBVDbRec> rec);
    ResultCode write(ZEBTransaction& transaction);
    ResultCode checkOverwrite(const StoredRec* stored, const StoredRec& updated) const;
    void becomeStored(ZEBTransaction& transaction, const StoredRec& stored);

    /// The version of the stored record that this object read or wrote.
    std::int64_t version_ = 0;
};
