// A record's life: making, copying, deleting and locking it.
#include "zebprog/core/rec.h"

#include <utility>

#include "zebprog/core/check.h"
#include "zebprog/core/rec_def.h"
#include "zebprog/core/rec_storage.h"

namespace {

ResultCode SaveWithStatus(ZEBRec& rec, std::uint8_t status) {
    // The status is stored with the record, so it has to change before save().
    const std::uint8_t before = std::exchange(rec.status, status);
    const ResultCode result = rec.save();
    if (result != RC_OK) rec.status = before;
    return result;
}

}  // namespace

// holds_ starts at 1 for the maker's own hold. A count of 1 here is therefore the caller's, and no
// other holder is left to add one. The acquire order makes what earlier holders did visible before
// the delete.
void ReleaseRec::operator()(const ZEBRec* rec) const {
    // A sole holder races with nobody, and spares every record of a walk the costly decrement.
    if (rec->holds_.load(std::memory_order_acquire) == 1 || --rec->holds_ == 0) delete rec;
}

// A type without a case leaves the value as it was made. FIELD_TYPE_HEADER is such a type, passed
// for fields that have an access of their own. Only an array needs the owner, to mark it changed.
ZEBRec::OwnValue::OwnValue(FieldType type, ZEBRec* owner) {
    switch (type) {
        case FIELD_TYPE_INT:
        case FIELD_TYPE_RECNUM:
        case FIELD_TYPE_SUBRECNUM: value.emplace<ZEBInt>(); break;
        case FIELD_TYPE_STRING: value.emplace<ZEBString>(); break;
        case FIELD_TYPE_DATE: value.emplace<ZEBDate>(); break;
        case FIELD_TYPE_TIME: value.emplace<ZEBTime>(); break;
        case FIELD_TYPE_MONEY: value.emplace<ZEBMoney>(); break;
        case FIELD_TYPE_NUMBER: value.emplace<ZEBNumber>(); break;
        case FIELD_TYPE_DURATION: value.emplace<ZEBDuration>(); break;
        case FIELD_TYPE_ARRAY: value = std::make_unique<ZEBRecArray>(owner); break;
        default: break;
    }
}

ZEBRec::ZEBRec() = default;
ZEBRec::~ZEBRec() = default;

RecType ZEBRec::recType() const {
    return recDef_ ? recDef_->type() : 0;
}

int ZEBRec::numFields() const {
    return recDef_ ? recDef_->numFields() : 0;
}

void ZEBRec::setChanged(bool changed) {
    ramFlags = changed ? ramFlags | RECFLAG_CHANGED : ramFlags & ~RECFLAG_CHANGED;
}

void ZEBRec::setItemDefAndInitItem(ZEBRecDef* def) {
    if (!Check(def, "recDef != NULL")) return;
    recDef_ = def;
    hiddenValues_.clear();
    ownValues_.clear();
    ownValues_.reserve(def->fields_.size());
    FieldNum number = 0;
    for (const auto& field : def->fields_) {
        // Field numbers start at 1. The number is raised before the slot is added, so that
        // findField(number) below reaches the slot just made.
        ++number;
        ownValues_.emplace_back(field.access ? FIELD_TYPE_HEADER : field.def.type, this);
        auto* array = field.def.type == FIELD_TYPE_ARRAY ? findField<ZEBRecArray>(number) : nullptr;
        if (!array) continue;
        if (field.elementDef) {
            array->setElementDef(field.elementDef.get());
        } else if (field.def.setting2 != 0) {
            array->setElementType(static_cast<RecType>(field.def.setting2));
        }
    }
    init();
    // Setting default values in init() may mark the record changed, but a fresh record must not
    // count as edited.
    setChanged(false);
}

RecPtr<> ZEBRec::constructRec(RecType type) const {
    // Type 0 reuses this record's definition, and having none fails a check. Another type that is
    // not found just gives null.
    ZEBRecDef* def = type == 0 ? recDef_ : ZEBRecDef::getItemDef(type, isSubRec());
    if (type == 0) Check(def, "recDef != NULL");
    return def ? def->constructRec() : nullptr;
}

RecPtr<> ZEBRec::copyRec() const {
    auto copy = constructRec();
    if (!copy) return nullptr;
    copy->copyRecData(*this);
    // copyRecData() leaves the status of its target alone, so the other bits, such as
    // STATUS_HIDDEN, are carried over here.
    copy->status = status & ~STATUS_DELETED;
    return copy;
}

void ZEBRec::copyRecData(const ZEBRec& source) {
    // By way of the packed form, which matches fields by number and kind and carries the hidden values.
    // What a derived class packs around the fields is its own to copy.
    ZEBPackBuffer buffer;
    // The qualified calls bypass overrides in derived classes, so both sides use the plain record
    // form. Packing leaves the position at the end, hence the rewind before unpacking.
    if (source.ZEBRec::pack(buffer) != RC_OK) return;
    buffer.rewind();
    // unpack() also brings in the status of the source, so this record's own is set aside and put
    // back.
    const std::uint8_t ownStatus = status;
    Check(ZEBRec::unpack(buffer) == RC_OK, "unpack(buffer) == RC_OK");
    status = ownStatus;
    setChanged();
}

ResultCode ZEBRec::deleteRec() {
    return SaveWithStatus(*this, status | STATUS_DELETED);
}

ResultCode ZEBRec::undeleteRec() {
    return SaveWithStatus(*this, status & ~STATUS_DELETED);
}

// This base form only sets a flag in this object and always succeeds.
ResultCode ZEBRec::use() {
    ramFlags |= RECFLAG_IN_USE;
    return RC_OK;
}

void ZEBRec::unuse() {
    ramFlags &= ~RECFLAG_IN_USE;
}

// purgeDeleted() calls this again for each sub-record it keeps, which is how the deeper arrays are
// reached.
void ZEBRec::purgeDeletedSubRecs() {
    for (FieldNum number = 1; number <= numFields(); ++number) {
        if (auto* array = findField<ZEBRecArray>(number)) array->purgeDeleted();
    }
}
