// Saving and copying an item, as far as its links have a say in them.
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "zebitems/model/item/item_def.h"
#include "zebitems/model/item/required_items.h"
#include "zebitems/model/link/back_links.h"
#include "zebprog/core/background_thread.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

/// One item's turn in a save. A partner that is open in a window may have unsaved links of its own, so turns
/// nest, and can lead back to an item whose turn is not over.
class LinkSave {
public:
    explicit LinkSave(ZEBItem& item) : item_(item), outer_(std::exchange(innermost, this)) {}
    LinkSave(const LinkSave&) = delete;
    LinkSave& operator=(const LinkSave&) = delete;
    ~LinkSave() { innermost = outer_; }

    /// Adds and removes the back links of the item, which has just been written.
    void saveLinks(ZEBTransaction& transaction);
    /// What the user must hear about partners that were left as they were.
    const QStringList& failures() const { return failures_; }

private:
    using Links = std::vector<ZEBLinkSubItem*>;

    bool settlePartner(RecNum number, const Links& links);
    void putOff(RecNum number, const Links& links, ZEBTransaction& transaction);
    ZEBItem* findItemBeingSaved(RecNum number) const;
    /// The outermost turn tells the user, because a partner is saved in silence.
    LinkSave& outermost() { return outer_ ? outer_->outermost() : *this; }

    static inline thread_local LinkSave* innermost = nullptr;

    ZEBItem& item_;
    LinkSave* outer_;
    QStringList failures_;
};

/// A window's own record is changed in place, or its user's next save would be refused as stale.
RecPtr<ZEBItem> LoadPartner(RecNum number) {
    if (IsUiThread() && ZEBLinkList::findOpenRecFPtr) {
        auto* open = dynamic_cast<ZEBItem*>(ZEBLinkList::findOpenRecFPtr(number));
        if (open && !open->isStale()) return Hold(open);
    }
    return FetchItem(number, {.includeDeleted = true});
}

void LinkSave::saveLinks(ZEBTransaction& transaction) {
    std::map<RecNum, Links> linksByPartner;
    for (int position = 1; position <= item_.linkList.count(); ++position) {
        ZEBLinkSubItem* found = item_.linkList.at(position);
        if (!Check(found, "Link != NULL")) continue;
        ZEBLinkSubItem& link = *found;
        if (BackLinks::isUnsettled(link, item_)) {
            linksByPartner[link.linkedRecNum.asRecNum()].push_back(&link);
        } else if (item_.isDeleted() && !link.isDeleted() && !link.suspendedRelationship) {
            BackLinks::suspend(link, {}, transaction);
        }
    }
    const MuteMessages mute;
    for (const auto& [number, links] : linksByPartner) {
        if (!settlePartner(number, links)) putOff(number, links, transaction);
    }
}

void LinkSave::putOff(RecNum number, const Links& links, ZEBTransaction& transaction) {
    for (ZEBLinkSubItem* link : links) {
        outermost().failures_ << LinkedRecNotLoadedText(
            number, link->reciprocal ? "The link will not be deleted." : "The link will not be added.");
        // The next save may well be of another copy of the record, which must still know of the debt.
        if (!link->reciprocal && !link->suspendedRelationship && FetchItem(number))
            BackLinks::suspend(*link, {}, transaction);
    }
}

bool LinkSave::settlePartner(RecNum number, const Links& links) {
    ZEBTransaction transaction(*item_.db());
    ZEBItem* beingSaved = findItemBeingSaved(number);
    const auto partner = beingSaved ? Hold(beingSaved) : LoadPartner(number);
    if (!partner) return false;

    BackLinks backLinks(item_, *partner, transaction);
    for (ZEBLinkSubItem* link : links) {
        if (!BackLinks::isUnsettled(*link, item_)) continue;  // An earlier partner's turn saw to it.
        if (link->reciprocal && !link->isDeleted() && partner->isDeleted() && !beingSaved) return false;
        if (!backLinks.settle(*link)) return false;
    }
    // An item that is being saved is written again at the end of its own turn.
    if (!beingSaved && partner->isChanged() && partner->save() != RC_OK) return false;
    return transaction.commit() == RC_OK;
}

ZEBItem* LinkSave::findItemBeingSaved(RecNum number) const {
    if (item_.recNum == number) return &item_;
    return outer_ ? outer_->findItemBeingSaved(number) : nullptr;
}

/// Whether storing the link as it is now would leave it with one direction only, and nothing to say so: it is
/// removed though its partner still has the back link, or is new and its partner is gone.
bool WouldBeOneWay(const ZEBLinkSubItem& link) {
    if (!link.isDeleted()) return !link.reciprocal && !link.suspendedRelationship;
    return link.reciprocal && FetchItem(link.linkedRecNum.asRecNum(), {.includeDeleted = true});
}

/// Writes the item again if settling its links has changed it. A change that would leave a link one-way is
/// not stored. It stays in memory, where the next save tries again.
ResultCode WriteSettledLinks(ZEBItem& item) {
    std::vector<ZEBLinkSubItem*> withheld;
    for (int position = 1; position <= item.linkList.count(); ++position) {
        if (ZEBLinkSubItem* link = item.linkList.at(position); WouldBeOneWay(*link)) withheld.push_back(link);
    }
    if (withheld.empty() && !item.isChanged()) return RC_OK;

    for (ZEBLinkSubItem* link : withheld) link->status ^= STATUS_DELETED;
    const ResultCode result = item.ZEBVDbRec::save();
    for (ZEBLinkSubItem* link : withheld) link->status ^= STATUS_DELETED;
    return result;
}

void DropSettledLinks(ZEBItem& item) {
    const bool changed = item.isChanged();
    for (int position = item.linkList.count(); position >= 1; --position) {
        const ZEBLinkSubItem& link = *item.linkList.at(position);
        if (link.isDeleted() && !link.reciprocal) item.linkList.destroyItem(link);
    }
    item.setChanged(changed);
}

}  // namespace

QStringList ZEBLinkList::saveLinks(ZEBTransaction& transaction) {
    auto* item = dynamic_cast<ZEBItem*>(ownerRec());
    if (!Check(item && item->recNum != 0, "parentRec->recNum != 0")) return {};
    LinkSave links(*item);
    links.saveLinks(transaction);
    return links.failures();
}

ResultCode ZEBItem::save() {
    if (isDeleted() && recNum != 0 && recNum <= reserved56) {
        ZEBMsg::userMsg("This item is part of the program, you can not delete it.");
        return RC_REFUSED;
    }
    if (linkList.count() == 0 || !db()) return ZEBVDbRec::save();

    // The record goes first: a new one needs its number, and a refused one must leave its partners alone.
    ZEBTransaction transaction(*db());
    if (const ResultCode result = ZEBVDbRec::save(); result != RC_OK) return result;
    setChanged(false);
    QStringList failures = linkList.saveLinks(transaction);
    // Partners are saved in silence, and one of those saves may have cost the whole transaction.
    if (const ResultCode result = transaction.reportIfLost(); result != RC_OK) return result;
    if (const ResultCode result = WriteSettledLinks(*this); result != RC_OK) return result;
    transaction.onCommit([item = std::shared_ptr<ZEBItem>(Hold(this))] { DropSettledLinks(*item); });
    if (const ResultCode result = transaction.commit(); result != RC_OK) return result;

    failures.removeDuplicates();
    for (const ZEBString& failure : failures) ZEBMsg::userMsg(failure);
    return RC_OK;
}

RecPtr<> ZEBItem::copyRec() const {
    auto copy = RecCast<ZEBItem>(ZEBVDbRec::copyRec());
    if (!copy) return nullptr;
    for (const ZEBLinkSubItem& link : linkList)
        copy->addLink(link.linkedRecNum.asRecNum(), LinkKind::user, link.relationship);
    return copy;
}
