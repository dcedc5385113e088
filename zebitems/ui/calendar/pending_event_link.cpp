#include "zebitems/ui/calendar/pending_event_link.h"

#include <QPointer>

#include "zebitems/model/calendar/event_link.h"
#include "zebitems/model/item/item_def.h"
#include "zebprog/ui/rec_browse.h"

namespace {

/// Waits in the caller's handlers for the caller to store the record or to drop it.
class ZEBPendingEventLink final : public ZEBBrowseHandler {
public:
    ZEBPendingEventLink(ZEBRecBrowse& window, ZEBItem& rec, EventLinkChange change)
        : window_(&window), rec_(Hold(&rec)), change_(std::move(change)) {}

    // A window that closes without storing the record leaves what was stored before.
    ~ZEBPendingEventLink() override {
        if (change_.isPending()) change_.settle(FetchItem(rec_->recNum).get());
    }

    // A caller that is a sub-view itself must hand the change on.
    bool hasPendingWork(const ZEBRec& rec) const override {
        return &rec == rec_.get() && change_.isPending();
    }

    void recSaved(ZEBRec& rec, SaveKind kind) override {
        // The caller may have dropped the change and moved on; then its close settles it.
        if (&rec != rec_.get()) return;
        if (kind == SaveKind::accepted) {
            HandOverEventLinkChange(window_, rec, std::move(change_));
        } else {
            // A deleted record has been read back first, so it holds what is stored too.
            change_.settle(rec_.get());
        }
        if (window_) window_->browseHandlers.remove(this);
    }

private:
    QPointer<ZEBRecBrowse> window_;
    RecPtr<ZEBItem> rec_;
    EventLinkChange change_;
};

}  // namespace

void HandOverEventLinkChange(const ZEBRecBrowse* subView, ZEBRec& rec, EventLinkChange change) {
    if (!change.isPending()) return;
    auto* item = dynamic_cast<ZEBItem*>(&rec);
    ZEBRecView* parent = subView && subView->mode() == BrowseMode::subView ? subView->parentView() : nullptr;
    ZEBRecBrowse* caller = parent ? parent->browseWindow() : nullptr;
    if (item && caller && caller->curRec() == &rec && !caller->isDismissed()) {
        caller->browseHandlers.push(std::make_shared<ZEBPendingEventLink>(*caller, *item, std::move(change)));
    } else {
        change.settle(item ? FetchItem(item->recNum).get() : nullptr);
    }
}
