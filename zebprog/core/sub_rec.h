#pragma once

#include "zebprog/core/rec.h"

/// A record kept in an array of another record, and stored when that record is.
class ZEBSubRec : public ZEBRec {
public:
    ZEBSubRec() { ramFlags |= RECFLAG_SUBREC; }
    ~ZEBSubRec() override;

    /// The array that holds the record, or will once it is saved. Null after that array is gone.
    ZEBRecArray* ownerArray() const { return ownerArray_; }
    /// The record that owns that array, or null.
    ZEBRec* ownerRec() const;

    RecPtr<> getItem(ItemCmd cmd, Fetch how = {}) const override;
    RecPtr<> getItem(RecNum number, Fetch how = {}) const override;
    RecPtr<> newRec(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                    ZEBSearch* search) const override;
    /// The copy belongs to the same array and joins it when saved.
    RecPtr<> copyRec() const override;
    ResultCode load(RecNum) override { return RC_OK; }
    RecNum numRecs() const override;

    /// Joins the array when new, becomes its default when RECFLAG_MAKE_DEFAULT says so, and marks the owner
    /// changed. Only joining can fail: RC_ARRAY_FULL, or RC_NOT_FOUND when the array is gone.
    [[nodiscard]] ResultCode save() override;
    /// save() for a sub-record that its array already holds, which cannot fail.
    void saveChanges();

private:
    friend class ZEBRecArray;

    ZEBRecArray* ownerArray_ = nullptr;
};
