/*
 * Keeps an item's links in memory: adds them, marks them deleted, finds them, loads the records
 * they lead to, and packs each one for storage. Nothing here touches a partner's list. Adding or
 * removing a link only leaves its `reciprocal` flag in or out of step with its deleted status, and
 * ZEBItem::save() later acts on that through saveLinks(). The searches by number compare link
 * fields alone, while getLinkedItem() and findLinkedRecGivenRecType() load records and so can fail
 * with a message.
 */
#include "zebitems/model/link/link_list.h"

#include "zebitems/model/item/form_ids.h"
#include "zebitems/model/item/item_def.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/packed_form.h"

namespace {

ZEBLinkSubItem* FindLiveLink(const ZEBLinkList& links, RecNum linkedRecNum) {
    return links.findIf([&](const ZEBLinkSubItem& link) { return link.linkedRecNum == linkedRecNum; });
}

ResultCode Refuse(const ZEBString& message) {
    ZEBMsg::userMsg(message);
    return RC_REFUSED;
}

}  // namespace

RecPtr<> ZEBLinkSubItem::newInstance() const {
    return MakeRec<ZEBLinkSubItem>();
}

// After the base fields comes a count: 0 for a link that is not suspended, or 1 followed by the
// relationship as UTF-8. A suspended link with an empty relationship still writes 1, so it stays
// distinct from one that is not suspended.
ResultCode ZEBLinkSubItem::pack(ZEBPackBuffer& buffer) const {
    const ResultCode result = ZEBSubRec::pack(buffer);
    PackCount(buffer, suspendedRelationship.has_value());
    if (suspendedRelationship) PackSized(buffer, suspendedRelationship->toUtf8());
    return result;
}

// Must read in the order in which pack() writes. A live link that is neither reciprocal nor
// suspended packs as 0 and would load as reciprocal, its missing back link forgotten, which is why
// ZEBItem::save() withholds such links.
ResultCode ZEBLinkSubItem::unpack(ZEBPackBuffer& buffer) {
    if (const ResultCode result = ZEBSubRec::unpack(buffer); result != RC_OK) return result;
    PackedReader reader(buffer);
    reciprocal = reader.count() == 0;
    suspendedRelationship = reciprocal ? std::nullopt : std::optional(ZEBString::fromUtf8(reader.sized()));
    reader.finish(buffer);
    // The members are already overwritten when RC_DAMAGED is returned, so the link must not be
    // used after a failure.
    return reader.ok() ? RC_OK : RC_DAMAGED;
}

ZEBLinkList::ZEBLinkList(ZEBRec* owner) : SubRecArray(owner) {
    setElementType(linkType);
}

// Every refusal comes before addNew(), so a refused link leaves the list as it was. An owner that
// has no number yet cannot match the self-link test, because 0 has been ruled out by then.
ResultCode ZEBLinkList::addLink(RecNum linkedRecNum, LinkKind kind, const ZEBString& relationship,
                                Duplicates duplicates) {
    if (!Check(linkedRecNum != 0, "LinkedRecNum != 0")) return RC_REFUSED;
    if (linkedRecNum == ownerRec()->recNum)
        return Refuse("An attempt to link a record to itself has been made.  The link will not be added.");
    if (duplicates == Duplicates::refuse && FindLiveLink(*this, linkedRecNum))
        return Refuse(
            "An attempt to link the same record twice has been made.  The 2nd link will not be added.");

    // `reciprocal` is true by default, so a user link must be set to false below. Otherwise
    // BackLinks::isUnsettled() would see nothing to do and the partner would never get its back
    // link.
    ZEBLinkSubItem* link = addNew();
    if (!link) return RC_ARRAY_FULL;
    link->linkedRecNum = linkedRecNum;
    link->relationship = relationship;
    // A back link starts out reciprocal, so saving the partner does not echo it.
    link->reciprocal = kind == LinkKind::back;
    return RC_OK;
}

// Positions run from 1 to count(). The deleted status is not tested, so a caller that wants a live
// link must check it.
ZEBLinkSubItem* ZEBLinkList::findLink(RecNum linkedRecNum) const {
    if (!Check(linkedRecNum != 0, "LinkedRecNum != 0")) return nullptr;
    for (int position = 1; position <= count(); ++position) {
        if (at(position)->linkedRecNum == linkedRecNum) return at(position);
    }
    return nullptr;
}

ResultCode ZEBLinkList::removeLink(RecNum linkedRecNum, BackLink backLink) {
    if (!Check(linkedRecNum != 0, "LinkedRecNum != 0")) return RC_END;
    ZEBLinkSubItem* link = FindLiveLink(*this, linkedRecNum);
    if (!link) return RC_END;
    // A deleted link with `reciprocal` false counts as settled, so the next save leaves the
    // partner alone. With BackLink::remove the flag stays as it is, and if it was true the save
    // takes the back link away.
    if (backLink == BackLink::leave) link->reciprocal = false;
    return link->deleteRec();
}

RecPtr<ZEBItem> ZEBLinkList::getLinkedItem(ItemCmd cmd, ZEBLinkSubItem** cursor, RecType type) const {
    const bool backward = cmd == prevItem || cmd == lastItem;
    RecPtr<> reached = const_cast<ZEBLinkList*>(this)->getItem(cmd, nullptr, cursor ? *cursor : nullptr);
    // Only the first step uses `cmd`. Later ones use prevItem or nextItem, since repeating
    // firstItem or lastItem would not move on from a link that is skipped.
    for (; reached && reached->recNum != 0; reached = reached->getItem(backward ? prevItem : nextItem)) {
        auto* link = static_cast<ZEBLinkSubItem*>(reached.get());
        auto item = FetchItem(link->linkedRecNum.asRecNum());
        if (!item) {
            ZEBMsg::userMsg(
                ZEBString(
                    "Data may be inconsistent.  Rec#%1 has a link to rec#%2 but this rec can't be loaded "
                    "(it may be locked or deleted).  To fix, be sure the rec is not being used by another "
                    "user then undelete rec#%2 if it is deleted.")
                    .arg(ownerRec()->recNum)
                    .arg(link->linkedRecNum.asRecNum()));
            // The cursor keeps its old place here, whereas running off the end sets it to null.
            return nullptr;
        }
        if (type != anyType && item->recType() != type) continue;
        if (cursor) *cursor = link;
        return item;
    }
    if (cursor) *cursor = nullptr;
    return nullptr;
}

RecPtr<ZEBItem> ZEBLinkList::findLinkedRecGivenRecType(RecType type) const {
    if (!Check(type != anyType, "RecType != 0")) return nullptr;
    for (const ZEBLinkSubItem& link : *this) {
        const RecNum number = link.linkedRecNum.asRecNum();
        auto item = FetchItem(number);
        // A record of another type is passed over silently. Unlike getLinkedItem(), the search
        // goes on after a record that cannot be loaded.
        if (item && item->recType() == type) return item;
        if (!item) ZEBMsg::userMsg(LinkedRecNotLoadedText(number, "This link will be skipped."));
    }
    return nullptr;
}

ZEBString LinkedRecNotLoadedText(RecNum number, const ZEBString& outcome) {
    return ZEBString(
               "The linked record (rec# %1) can not be loaded.  It is either deleted or in use by another "
               "user.  %2")
        .arg(number)
        .arg(outcome);
}

// `reciprocal` and `suspendedRelationship` get no field here. pack() and unpack() deal with them
// by hand, so a change to either needs a change there.
std::unique_ptr<ZEBSubRecDef> MakeLinkSubItemDef(ZEBModule* module, RecType type) {
    using Link = ZEBLinkSubItem;
    auto def = std::make_unique<ZEBSubItemDef>(RecDefInfo{.module = module,
                                                          .type = type,
                                                          .name = "Link",
                                                          .prototype = MakeRec<Link>(),
                                                          .viewResId = LINK_FORM_ID});
    def->setField(Link::linkedRecNumField, {FIELD_TYPE_RECNUM, "Linked RecNum"}, &Link::linkedRecNum);
    def->setField(Link::relationshipField, {FIELD_TYPE_STRING, "Relationship"}, &Link::relationship);
    def->withoutDefault = true;
    def->finishInit();
    return def;
}
