/*
 * Keeps an item's links in step with what is saved in a browse window: a saved record becomes
 * linked, a deleted one unlinked.
 */
#include "zebitems/ui/browse/link_browse_handler.h"

#include "zebdb/db_search.h"

// The item is held for the handler's lifetime, but the container and the search are plain pointers
// that must outlive it; either may be null.
ZEBLinkBrowseHandler::ZEBLinkBrowseHandler(ZEBRecContainer* container, ZEBItem& item, ZEBDbSearch* search)
    : container_(container), item_(Hold(&item)), search_(search) {}

void ZEBLinkBrowseHandler::recSaved(ZEBRec& rec, SaveKind) {
    const bool isLinked =
        item_->linkList.findIf([&](const ZEBLinkSubItem& link) { return link.linkedRecNum == rec.recNum; });
    if (rec.isDeleted()) {
        // A deleted record has no back link left to remove.
        if (isLinked) item_->linkList.removeLink(rec.recNum, BackLink::leave);
    } else if (!isLinked) {
        // When linking fails, neither the search nor the container learns of the record.
        if (item_->addLink(rec.recNum) != RC_OK) return;
        if (search_) search_->recNumList.push_back(rec.recNum);
    }
    if (container_) container_->updateRecInContainer(rec);
}
