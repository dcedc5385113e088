/*
 * Carries out the record operations of items and sub-items, mostly by passing them on: fetches and
 * new records go to a definition, and field text to GetField(). Packing differs, since an item
 * puts its link list in front of the database record, and unpack() must read the two in that same
 * order. An item needs its definition set before it can fetch; without one, getItem() fails a
 * check and gives null.
 */
#include "zebitems/model/item/item.h"

#include "zebitems/model/item/item_def.h"
#include "zebitems/model/text/field_text.h"
#include "zebprog/core/check.h"

thread_local bool GlobalUnpackLinkList = true;

// The cast relies on setItemDefAndInitItem(), which turns away null and sub-record definitions.
ZEBItemDef* ZEBItem::itemDef() const {
    return static_cast<ZEBItemDef*>(recDef());
}

RecPtr<> ZEBItem::newInstance() const {
    return MakeRec<ZEBItem>();
}

void ZEBItem::setItemDefAndInitItem(ZEBRecDef* def) {
    if (!Check(def && !def->isSubDef(), "recDef != NULL")) return;
    setDb(static_cast<ZEBItemDef*>(def)->db());
    ZEBVDbRec::setItemDefAndInitItem(def);
}

RecPtr<> ZEBItem::constructRec(RecType type) const {
    if (type == 0 && !Check(recDef(), "recDef != NULL")) return nullptr;
    // Type 0 asks for the record's own type. If that is 0 as well, it equals anyType, and the line
    // below builds a record of type 1 instead.
    if (type == 0) type = recType();
    // The general definition has no records of its own: a new one is what its prototype is, a definition.
    ZEBItemDef* def = ZEBItemDef::find(type == anyType ? itemDefType : type);
    return def ? def->constructRec() : nullptr;
}

RecPtr<> ZEBItem::getItem(ItemCmd cmd, Fetch how) const {
    return Check(recDef(), "recDef != NULL") ? itemDef()->getItem(cmd, this, nullptr, how) : nullptr;
}

RecPtr<> ZEBItem::getItem(RecNum number, Fetch how) const {
    return Check(recDef(), "recDef != NULL") ? itemDef()->getItem(number, how) : nullptr;
}

ZEBString ZEBItem::getField(FieldNum number, FieldText form, int width) const {
    return GetField(*this, number, form, width);
}

ResultCode ZEBItem::pack(ZEBPackBuffer& buffer) const {
    const ResultCode result = linkList.pack(buffer);
    return result == RC_OK ? ZEBVDbRec::pack(buffer) : result;
}

ResultCode ZEBItem::unpack(ZEBPackBuffer& buffer) {
    // The stored links come first whatever the flag says, so they are passed over when they are not wanted.
    const ResultCode result =
        GlobalUnpackLinkList ? linkList.unpack(buffer) : ZEBRecArray::skipPacked(buffer);
    return result == RC_OK ? ZEBVDbRec::unpack(buffer) : result;
}

RecPtr<> ZEBSubItem::newInstance() const {
    return MakeRec<ZEBSubItem>();
}

ZEBString ZEBSubItem::getField(FieldNum number, FieldText form, int width) const {
    return GetField(*this, number, form, width);
}
