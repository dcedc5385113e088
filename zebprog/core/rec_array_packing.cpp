// An array's stored form: its element type, next and default numbers, then each sub-record after its number.
#include <algorithm>
#include <utility>
#include <vector>

#include "zebprog/core/messages.h"
#include "zebprog/core/packed_form.h"
#include "zebprog/core/rec_array.h"
#include "zebprog/core/rec_def.h"

namespace {

/// Asking for a type without a definition fails a check. A walk would ask at every record, so the answer
/// is remembered until the definitions change.
ZEBSubRecDef* FindDefForUnpacking(RecType type) {
    // One list per thread needs no lock. An entry counts only together with the generation in
    // which the lookup failed.
    thread_local std::vector<std::pair<RecType, std::uint64_t>> missing;
    // The generation is read before the lookup. If a definition is set in between, the miss is
    // stored under the older number and the next call looks again.
    const std::pair key(type, ZEBRecDef::generation());
    if (type == 0 || std::ranges::find(missing, key) != missing.end()) return nullptr;
    ZEBSubRecDef* def = ZEBSubRecDef::find(type);
    if (!def) {
        // Entries from other generations can not match any more, so dropping them here keeps the
        // list from growing with each change of the definitions.
        std::erase_if(missing, [&](const auto& old) { return old.second != key.second; });
        missing.push_back(key);
    }
    return def;
}

}  // namespace

bool ZEBRecArray::isNestedTooDeep() const {
    int depth = 0;
    // Climbs from array to owner to the array holding that owner, until an owner is no sub-record.
    // An array directly in a main record gives depth 1, so 32 levels pass and the 33rd is too
    // deep.
    for (const ZEBRecArray* array = this; array; ++depth) {
        const ZEBRec* owner = array->owner_;
        array = owner && owner->isSubRec() ? static_cast<const ZEBSubRec*>(owner)->ownerArray() : nullptr;
    }
    return depth > maxNesting;
}

bool ZEBRecArray::suits(QByteArrayView packed) const {
    // Sub-records of another type would show their values under the wrong names.
    return PackedReader(packed).count() == elementType_;
}

ResultCode ZEBRecArray::pack(ZEBPackBuffer& buffer) const {
    if (!isEmpty() && isNestedTooDeep()) {
        ZEBMsg::userMsg(
            ZEBString("The record can not be saved: it has more than %1 lists inside one another.")
                .arg(maxNesting));
        return RC_REFUSED;
    }
    ZEBPackBuffer items;
    // Sub-records still waiting for a definition go out byte for byte as they came in.
    items.write(packedItems_.constData(), packedItems_.size());
    for (const ZEBSubRec& rec : *this) {
        PackCount(items, rec.recNum);
        if (const ResultCode result = rec.pack(items); result != RC_OK) return result;
    }
    PackCount(buffer, elementType_);
    // Stored even when no sub-record is left, so that used numbers stay used: if 3 was the last
    // one given and is deleted, 4 is still what gets stored.
    PackCount(buffer, nextRecNum_);
    PackCount(buffer, defaultRecNum());
    PackSized(buffer, items.data());
    return RC_OK;
}

ResultCode ZEBRecArray::unpack(ZEBPackBuffer& buffer) {
    reset();
    PackedReader reader(buffer);
    reader.count();  // The element type, for suits().
    const RecNum next = reader.count();
    const RecNum defaultNumber = reader.count();
    const QByteArrayView items = reader.sized();
    // Numbering starts at 1, so a next number of 0 can not come from pack().
    if (!reader.ok() || next == 0) return RC_DAMAGED;
    reader.finish(buffer);
    nextRecNum_ = next;
    defaultRecNum_ = defaultNumber;
    if (items.isEmpty()) return RC_OK;

    // A definition set on the array wins over a lookup by type. With neither, the bytes wait in
    // packedItems_ for unpackWaitingItems().
    if (auto* def = elementDef_ ? elementDef_ : FindDefForUnpacking(elementType_))
        return unpackItems(*def, items);
    packedItems_ = items.toByteArray();
    return RC_OK;
}

ResultCode ZEBRecArray::skipPacked(ZEBPackBuffer& buffer) {
    PackedReader reader(buffer);
    reader.count();
    const RecNum next = reader.count();
    reader.count();
    reader.sized();
    if (!reader.ok() || next == 0) return RC_DAMAGED;
    reader.finish(buffer);
    return RC_OK;
}

ResultCode ZEBRecArray::unpackItems(ZEBSubRecDef& def, QByteArrayView bytes) {
    constexpr int usualCount = 4;
    // The depth test ends the recursion that nested stored arrays would drive, and the prototype
    // test is what permits the cast to ZEBSubRec below.
    if (isNestedTooDeep() || !def.prototype().isSubRec()) return RC_DAMAGED;
    items_.reserve(usualCount);
    for (ZEBPackBuffer buffer(bytes); buffer.remaining() > 0;) {
        PackedReader reader(buffer);
        const RecNum number = reader.count();
        // With a next number of 4, the numbers 1 to 3 are accepted once each; 0, 4 or a second 2
        // means damage.
        if (number == 0 || number >= nextRecNum_ || positionOf(number) != 0 || count() == maxCount)
            return RC_DAMAGED;
        reader.finish(buffer);

        RecPtr<ZEBSubRec> rec(static_cast<ZEBSubRec*>(def.constructRec().release()));
        // Set before unpack(), because arrays inside this sub-record climb through ownerArray() to
        // measure their depth.
        rec->ownerArray_ = this;
        rec->recNum = number;
        if (items_.emplace_back(std::move(rec))->unpack(buffer) != RC_OK) return RC_DAMAGED;
    }
    return RC_OK;
}

bool ZEBRecArray::unpackWaitingItems() {
    if (packedItems_.isEmpty()) return true;
    ZEBSubRecDef* def = elementDef();
    if (!def || unpackItems(*def, packedItems_) != RC_OK) {
        // A failure part way leaves some sub-records in items_. They must go, since pack() writes
        // packedItems_ and items_ one after the other and would store them twice.
        items_.clear();
        return false;
    }
    packedItems_.clear();
    return true;
}
