/*
 * Keeps the sub-records of an array field in order and finds them by number, position or walk.
 * constructItem() makes a sub-record that only waits in expected_, as a bare pointer; addItem()
 * then gives it a number, a place in items_ and a hold. Deleted sub-records stay in items_, passed
 * over unless flags ask for them, until purgeDeleted() drops them. Adding or moving an entry marks
 * the owner changed, up to the outermost record.
 */
#include "zebprog/core/rec_array.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/rec_def.h"
#include "zebprog/core/search.h"

ZEBRecArray::ZEBRecArray(ZEBRec* owner) : owner_(owner) {}

ZEBRecArray::~ZEBRecArray() {
    // Others may still hold these sub-records, so their links back to this array must not outlive
    // it.
    for (const auto& item : items_) item->ownerArray_ = nullptr;
    for (ZEBSubRec* rec : expected_) rec->ownerArray_ = nullptr;
}

ZEBSubRecDef* ZEBRecArray::elementDef() const {
    // A definition that was set directly wins. Otherwise it is looked up by type at each call, so
    // it need not exist yet when the type is set.
    if (elementDef_ || elementType_ == 0) return elementDef_;
    return ZEBSubRecDef::find(elementType_);
}

void ZEBRecArray::setElementDef(ZEBSubRecDef* def) {
    elementDef_ = def;
    if (def) elementType_ = def->type();
}

void ZEBRecArray::setElementType(RecType type) {
    elementDef_ = nullptr;
    elementType_ = type;
}

ZEBSubRec* ZEBRecArray::at(int position) const {
    // Positions start at 1. Position 0, which positionOf() gives for an unknown number, yields
    // null, so the two can be chained without a test.
    return position >= 1 && position <= count() ? items_[position - 1].get() : nullptr;
}

int ZEBRecArray::positionOf(RecNum number) const {
    const auto found = std::ranges::find_if(items_, [&](const auto& item) { return item->recNum == number; });
    return found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
}

ZEBSubRec* ZEBRecArray::find(RecNum number) const {
    ZEBSubRec* rec = at(positionOf(number));
    return rec && !rec->isDeleted() ? rec : nullptr;
}

RecNum ZEBRecArray::defaultRecNum() const {
    // The stored default counts only while find() still gives it; after that the first entry
    // stands in. An empty array has no first entry and answers with the stored number.
    return find(defaultRecNum_) || isEmpty() ? defaultRecNum_ : (*begin()).recNum;
}

void ZEBRecArray::setDefaultRecNum(RecNum number) {
    if (std::exchange(defaultRecNum_, number) != number) markOwnerChanged();
}

RecPtr<ZEBSubRec> ZEBRecArray::getItem(ItemCmd cmd, ZEBSearch* search, const ZEBRec* current) {
    const auto request = ToDbRequest(cmd);
    return request ? newRec(request->cmd, 0, current, request->flags, search) : nullptr;
}

RecPtr<ZEBSubRec> ZEBRecArray::getItem(RecNum number, ZEBSearch* search) {
    return newRec(DB_BY_NUMBER, number, nullptr, 0, search);
}

RecPtr<ZEBSubRec> ZEBRecArray::newRec(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                                      ZEBSearch* search) {
    RecPtr<ZEBSubRec> rec;
    switch (cmd) {
        case DB_NEW: return constructItem();
        case DB_FIRST: rec = walk(1, 1, flags, search); break;
        case DB_LAST: rec = walk(count(), -1, flags, search); break;
        case DB_NEXT:
        case DB_PREV: {
            if (!current) break;
            // A sub-record that is not saved yet stands where it will join: at the end.
            const int from = current->recNum == 0 ? count() + 1 : positionOf(current->recNum);
            const int step = cmd == DB_NEXT ? 1 : -1;
            // With three entries, an unsaved record stands at 4: DB_PREV starts at 3, and DB_NEXT
            // at 5 finds nothing. A position of 0 means that the current record is not in this
            // array, and stepping on from there would wrongly give the first entry.
            if (from != 0) rec = walk(from + step, step, flags, search);
            break;
        }
        case DB_BY_NUMBER:
            if (number == 0) return constructItem();
            rec = Hold(flags & DBFLAG_NUMBER_DELETED ? at(positionOf(number)) : find(number));
            break;
    }
    return !rec && (flags & DBFLAG_NEW_IF_NONE) ? constructItem() : std::move(rec);
}

RecPtr<ZEBSubRec> ZEBRecArray::walk(int position, int step, std::uint32_t flags,
                                    const ZEBSearch* search) const {
    // at() gives null beyond either end, which stops the walk in both directions and at once in an
    // empty array.
    for (; ZEBSubRec* rec = at(position); position += step) {
        if (rec->isDeleted() && !(flags & DBFLAG_WALK_DELETED)) continue;
        if (!search || search->compareToRec(*rec) == RC_OK) return Hold(rec);
    }
    return nullptr;
}

RecPtr<ZEBSubRec> ZEBRecArray::constructItem() {
    ZEBSubRecDef* def = elementDef();
    auto rec = def ? RecCast<ZEBSubRec>(def->constructRec()) : nullptr;
    if (rec) expect(*rec);
    return rec;
}

void ZEBRecArray::expect(ZEBSubRec& rec) {
    rec.ownerArray_ = this;
    // No hold is taken, so a sub-record that is never saved can go when its maker lets go. The
    // list lets the destructor clear the link.
    expected_.push_back(&rec);
}

ResultCode ZEBRecArray::addItem(ZEBSubRec& rec) {
    // An owner together with a number means that the sub-record already has its place. An owner
    // with number 0 only expects it. All refusals come before the first change, so a refused
    // sub-record stays as it was.
    if (!Check(!rec.ownerArray_ || rec.recNum == 0, "rec is in no array")) return RC_REFUSED;
    if (!unpackWaitingItems()) {
        ZEBMsg::userMsg("The entries of this list can not be read, so none can be added.");
        return RC_DAMAGED;
    }
    // Numbers are never given twice, and past the last one the whole record would read as damaged.
    if (count() >= maxCount || nextRecNum_ == std::numeric_limits<RecNum>::max()) {
        ZEBMsg::userMsg(
            ZEBString("This list is full: it holds at most %1 entries.  The entry will not be added.")
                .arg(maxCount));
        return RC_ARRAY_FULL;
    }
    // The sub-record may have been expected by another array. Left in that list, it would lose its
    // link to this array when the other one is destroyed.
    if (rec.ownerArray_) std::erase(rec.ownerArray_->expected_, &rec);
    rec.ownerArray_ = this;
    rec.recNum = nextRecNum_++;
    items_.push_back(Hold(&rec));
    markOwnerChanged();
    return RC_OK;
}

ZEBSubRec* ZEBRecArray::addNew() {
    const auto rec = constructItem();
    // The local hold ends on return, so the pointer is good only as long as the array holds the
    // sub-record.
    return Check(rec, "elementDef() != NULL") && rec->save() == RC_OK ? rec.get() : nullptr;
}

void ZEBRecArray::reset() {
    // expected_ is left alone, so sub-records made but not yet saved can still be added
    // afterwards. The owner is not marked here; clear() does that.
    for (const auto& item : items_) item->ownerArray_ = nullptr;
    items_.clear();
    packedItems_.clear();
    nextRecNum_ = 1;
    defaultRecNum_ = 1;
}

void ZEBRecArray::clear() {
    if (!isUnused()) markOwnerChanged();
    reset();
}

void ZEBRecArray::destroyItem(const ZEBSubRec& rec) {
    const int position = positionOf(rec.recNum);
    // Another array may have a sub-record with the same number, so the object itself is compared.
    if (at(position) != &rec) return;
    at(position)->ownerArray_ = nullptr;
    // This may drop the last hold and free rec, which must not be used afterwards.
    items_.erase(items_.begin() + position - 1);
    markOwnerChanged();
}

void ZEBRecArray::purgeDeleted() {
    // Links are cut before anything is erased, since others may hold the deleted sub-records. The
    // owner is not marked changed, because deleted sub-records are left out of the packed form
    // anyway.
    for (const auto& item : items_) {
        if (item->isDeleted()) {
            item->ownerArray_ = nullptr;
        } else {
            item->purgeDeletedSubRecs();
        }
    }
    std::erase_if(items_, [](const auto& item) { return item->isDeleted(); });
}

void ZEBRecArray::moveItem(const ZEBSubRec& rec, int position) {
    const int from = positionOf(rec.recNum);
    if (at(from) != &rec) return;
    // The entry was found, so count() is at least 1 and the bounds are in order.
    position = std::clamp(position, 1, count());
    if (position == from) return;
    auto moved = std::move(items_[from - 1]);
    items_.erase(items_.begin() + from - 1);
    // The position is the one after the move. Moving A in A B C D to 3 leaves B C D, and inserting
    // at index 2 gives B C A D.
    items_.insert(items_.begin() + position - 1, std::move(moved));
    markOwnerChanged();
}

void ZEBRecArray::markOwnerChanged() {
    // Only the outermost record is ever written, so the mark must reach it.
    for (ZEBRec* owner = owner_; owner;) {
        owner->setChanged();
        // A sub-record with number 0 is in no array yet, so the climb stops there. Its later
        // addItem() marks the records above it.
        const bool inArray = owner->isSubRec() && owner->recNum != 0;
        owner = inArray ? static_cast<ZEBSubRec*>(owner)->ownerRec() : nullptr;
    }
}
