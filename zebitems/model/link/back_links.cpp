#include "zebitems/model/link/back_links.h"

#include <memory>
#include <vector>

namespace {

/// A hold that a rollback action, which must be copyable, can keep.
template <class Rec>
std::shared_ptr<Rec> Share(Rec& rec) {
    return Hold(&rec);
}

/// To be called before the link is changed.
void RestoreOnRollback(ZEBLinkSubItem& link, ZEBTransaction& transaction) {
    transaction.onRollback([held = Share(link), status = link.status, reciprocal = link.reciprocal,
                            suspended = link.suspendedRelationship] {
        held->status = status;
        held->reciprocal = reciprocal;
        held->suspendedRelationship = suspended;
    });
}

/// Deletes a link whose partner needs no further telling.
void Drop(ZEBLinkSubItem& link) {
    link.reciprocal = false;
    link.markDeleted();
    link.saveChanges();
}

std::vector<ZEBLinkSubItem*> ReciprocalLinks(const ZEBItem& from, const ZEBItem& to) {
    std::vector<ZEBLinkSubItem*> links;
    for (ZEBLinkSubItem& link : from.linkList) {
        if (link.reciprocal && link.linkedRecNum == to.recNum) links.push_back(&link);
    }
    return links;
}

}  // namespace

BackLinks::BackLinks(ZEBItem& item, ZEBItem& partner, ZEBTransaction& transaction)
    : item_(item), partner_(partner), transaction_(transaction) {
    transaction.onRollback(
        [held = Share(partner), changed = partner.isChanged()] { held->setChanged(changed); });
}

bool BackLinks::isUnsettled(const ZEBLinkSubItem& link, const ZEBItem& item) {
    const bool wanted = !link.isDeleted() && !item.isDeleted();
    return link.reciprocal != wanted;
}

void BackLinks::suspend(ZEBLinkSubItem& link, const ZEBString& relationship, ZEBTransaction& transaction) {
    RestoreOnRollback(link, transaction);
    link.suspendedRelationship = relationship;
    link.saveChanges();
}

bool BackLinks::settle(ZEBLinkSubItem& link) {
    RestoreOnRollback(link, transaction_);
    if (link.reciprocal) {
        removeBackLink(link);
        return true;
    }
    return partner_.isDeleted() ? handOver(link) : makeBackLink(link);
}

int BackLinks::surplus() const {
    return static_cast<int>(std::ssize(ReciprocalLinks(partner_, item_)) -
                            std::ssize(ReciprocalLinks(item_, partner_)));
}

// Both directions count links instead of trusting the flag alone. A partner that was in use at an earlier
// save is left one link ahead or behind, and must not be put further out of step.

bool BackLinks::makeBackLink(ZEBLinkSubItem& link) {
    link.reciprocal = true;
    if (surplus() < 0 && !addToPartner(link.suspendedRelationship.value_or(ZEBString()))) return false;
    if (link.suspendedRelationship) {
        link.suspendedRelationship.reset();
        link.saveChanges();
    }
    return true;
}

void BackLinks::removeBackLink(ZEBLinkSubItem& link) {
    link.reciprocal = false;
    ZEBString relationship;
    if (surplus() > 0) {
        ZEBLinkSubItem& back = *ReciprocalLinks(partner_, item_).front();
        relationship = back.relationship;
        RestoreOnRollback(back, transaction_);
        Drop(back);
    }
    if (!link.isDeleted()) suspend(link, relationship, transaction_);
}

/// The item is undeleted while its partner is deleted too. The partner takes the suspended link over, as if
/// only it had ever been deleted, so that undeleting it in turn brings back both directions.
bool BackLinks::handOver(ZEBLinkSubItem& link) {
    ZEBLinkSubItem* back = link.suspendedRelationship ? addToPartner(*link.suspendedRelationship) : nullptr;
    if (!back) return false;
    back->reciprocal = false;
    back->suspendedRelationship = link.relationship;
    Drop(link);
    return true;
}

ZEBLinkSubItem* BackLinks::addToPartner(const ZEBString& relationship) {
    ZEBLinkList& links = partner_.linkList;
    if (links.addLink(item_.recNum, LinkKind::back, relationship) != RC_OK) return nullptr;
    ZEBLinkSubItem* added = links.at(links.count());
    transaction_.onRollback([held = Share(*added)] {
        if (ZEBRecArray* array = held->ownerArray()) array->destroyItem(*held);
    });
    return added;
}
