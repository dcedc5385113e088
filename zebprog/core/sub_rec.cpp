#include "zebprog/core/sub_rec.h"

#include "zebprog/core/check.h"
#include "zebprog/core/rec_array.h"

ZEBSubRec::~ZEBSubRec() {
    if (ownerArray_) std::erase(ownerArray_->expected_, this);
}

ZEBRec* ZEBSubRec::ownerRec() const {
    return ownerArray_ ? ownerArray_->ownerRec() : nullptr;
}

RecPtr<> ZEBSubRec::getItem(ItemCmd cmd, Fetch how) const {
    const auto request = ToDbRequest(cmd, how);
    if (!Check(recDef(), "recDef != NULL") || !request) return nullptr;
    return newRec(request->cmd, 0, this, request->flags, nullptr);
}

RecPtr<> ZEBSubRec::getItem(RecNum number, Fetch how) const {
    if (!Check(recDef(), "recDef != NULL")) return nullptr;
    return newRec(DB_BY_NUMBER, number, nullptr, ByNumberFlags(how), nullptr);
}

RecPtr<> ZEBSubRec::newRec(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                           ZEBSearch* search) const {
    if (!ownerArray_) return nullptr;
    return ownerArray_->newRec(cmd, number, current, flags, search);
}

RecPtr<> ZEBSubRec::copyRec() const {
    auto copy = RecCast<ZEBSubRec>(ZEBRec::copyRec());
    if (copy && ownerArray_) ownerArray_->expect(*copy);
    return copy;
}

RecNum ZEBSubRec::numRecs() const {
    return ownerArray_ ? ownerArray_->count() : 0;
}

ResultCode ZEBSubRec::save() {
    if (!ownerArray_) return RC_NOT_FOUND;
    if (recNum == 0) {
        if (const ResultCode result = ownerArray_->addItem(*this); result != RC_OK) return result;
    }
    saveChanges();
    return RC_OK;
}

void ZEBSubRec::saveChanges() {
    if (!Check(ownerArray_ && recNum != 0, "rec is in an array")) return;
    if (ramFlags & RECFLAG_MAKE_DEFAULT) ownerArray_->setDefaultRecNum(recNum);
    ramFlags &= ~(RECFLAG_CHANGED | RECFLAG_MAKE_DEFAULT);
    ownerArray_->markOwnerChanged();
}
