// How the browse window saves, drops changes and deletes.

#include <QScopedValueRollback>

#include <algorithm>

#include "zebprog/core/messages.h"
#include "zebprog/core/pack_buffer.h"
#include "zebprog/ui/rec_browse.h"

namespace {

QByteArray Packed(const ZEBRec& rec) {
    ZEBPackBuffer buffer;
    rec.pack(buffer);
    return buffer.data().toByteArray();
}

}  // namespace

void ZEBRecBrowse::takeSnapshot() {
    const bool hasStoredCopy = rec_->recNum != 0 && !rec_->isSubRec();
    snapshot_ = hasStoredCopy || mode_ == BrowseMode::subView ? QByteArray() : Packed(*rec_);
}

/// Changes that are in the record already: its sub-records and links, and values taken from the form.
bool ZEBRecBrowse::hasOwnChanges() const {
    // Those of a sub-view's record are the caller's to ask about.
    if (mode_ == BrowseMode::subView) return false;
    // A sub-record may carry the changed flag until its owner is stored, so the flag tells nothing.
    if (rec_->isSubRec() && rec_->recNum != 0) return shown_ && Packed(*rec_) != snapshot_;
    return rec_->isChanged();
}

bool ZEBRecBrowse::hasRecChanged() {
    if (hasOwnChanges()) return true;
    if (!shown_) return false;
    if (view_ && view_->hasItemChanged(*rec_)) return true;
    // A choice that changes no field only marks the record, which a sub-view shares with its caller: the
    // handler that acts on the choice says whether one waits.
    return std::ranges::any_of(allHandlers(),
                               [this](const auto& handler) { return handler->hasPendingWork(*rec_); });
}

ResultCode ZEBRecBrowse::loadRecFromDisplay() {
    if (!view_ || !shown_) return RC_OK;
    view_->finishEditing();
    const bool differs = view_->hasItemChanged(*rec_);
    const ResultCode result = view_->loadItemFromDisplay(*rec_);
    if (result == RC_OK && differs) rec_->setChanged();
    return result;
}

ZEBRecBrowse* ZEBRecBrowse::callerWithSameRec() const {
    ZEBRecBrowse* caller =
        mode_ == BrowseMode::subView && parentView_ ? parentView_->browseWindow() : nullptr;
    return caller && caller->curRec() == curRec() ? caller : nullptr;
}

ResultCode ZEBRecBrowse::save() {
    if (saving_) return RC_NOT_LOADED;
    if (refusesChange()) return RC_NOT_LOADED;
    const QScopedValueRollback saving(saving_, true);
    // The caller of a sub-view may have stayed usable. Neither form's values may undo the other's.
    ZEBRecBrowse* caller = callerWithSameRec();
    if (caller && caller->loadRecFromDisplay() != RC_OK) return RC_NOT_LOADED;
    if (loadRecFromDisplay() != RC_OK) return RC_NOT_LOADED;

    const SaveKind stored = rec_->recNum == 0 ? SaveKind::added : SaveKind::changed;
    if (storeRec() != RC_OK) {
        updateControls("not saved");
        return RC_NOT_LOADED;
    }
    finishSave(mode_ == BrowseMode::subView ? SaveKind::accepted : stored);
    if (caller) parentView_->refreshItem(*rec_);
    updateControls("saved");
    return RC_OK;
}

bool ZEBRecBrowse::refusesChange(QWidget* about) {
    const ZEBRec* locked = LockedRec(*rec_);
    if (!locked) return false;
    ZEBMsg::userMsg(locked->isDeleted()
                        ? ZEBString("This record is deleted.  Undelete it before you change it.")
                        : ZEBMsg::text(MsgId::recordIsReadOnly),
                    MsgStyle::warning, about ? about : this);
    return true;
}

ResultCode ZEBRecBrowse::storeRec() {
    ZEBBrowseHandlerChain::Handlers prepared;
    ResultCode result = RC_OK;
    for (const auto& handler : allHandlers()) {
        result = handler->beforeSave(*rec_);
        if (result != RC_OK) break;
        prepared.insert(prepared.begin(), handler);
    }
    if (result == RC_OK && mode_ != BrowseMode::subView) result = rec_->save();
    if (result != RC_OK) {
        for (const auto& handler : prepared) handler->saveFailed(*rec_);
    }
    return result;
}

void ZEBRecBrowse::finishSave(SaveKind kind) {
    for (const auto& handler : allHandlers()) handler->recSaved(*rec_, kind);
    lockRec();
    takeSnapshot();
    const QScopedValueRollback justSaved(justSaved_, true);
    displayRec();
}

void ZEBRecBrowse::discardChanges() {
    if (hasOwnChanges()) {
        if (snapshot_.isEmpty()) {
            // A record that cannot be read again has been reported, and keeps its flag.
            if (rec_->load(rec_->recNum) == RC_OK) rec_->setChanged(false);
        } else {
            ZEBPackBuffer buffer(snapshot_);
            if (rec_->unpack(buffer) == RC_OK) rec_->setChanged(false);
        }
    }
    if (mode_ != BrowseMode::subView) rec_->ramFlags &= ~RECFLAG_MAKE_DEFAULT;
    displayRec();
}

/// A sub-view or a sub-record's window that does not block this one would edit a record that is gone.
bool ZEBRecBrowse::closeDependentWindows() {
    const std::vector<ZEBFrameWindow*> open = openWindows();
    for (const auto& window : std::vector<QPointer<ZEBFrameWindow>>(open.begin(), open.end())) {
        auto* other = dynamic_cast<ZEBRecBrowse*>(window.data());
        if (!other || !other->parentView_ || other->parentView_->browseWindow() != this) continue;
        const bool depends = other->mode_ == BrowseMode::subView || other->mode_ == BrowseMode::subRecord;
        if (depends && !other->requestClose()) return false;
    }
    return true;
}

bool ZEBRecBrowse::confirmLeave() {
    if (saving_ || !closeDependentWindows()) return false;
    if (mode_ == BrowseMode::show || mode_ == BrowseMode::form || !hasRecChanged()) return true;

    MsgAnswer answer = MSG_NO;
    if (!isReadOnly()) {
        if (!isActiveWindow() && isVisible()) activate();
        answer =
            ZEBMsg::userMsg("Do you want to save your changes to this record?", MsgStyle::yesNoCancel, this);
    }
    if (answer == MSG_YES) return save() == RC_OK;
    if (answer == MSG_NO) discardChanges();
    return answer == MSG_NO;
}

ResultCode ZEBRecBrowse::deleteRec() {
    if (rec_->recNum == 0 || isReadOnly()) return RC_REFUSED;
    if (ZEBMsg::userMsg("Are you sure you want to delete this record?", MsgStyle::yesNo, this) != MSG_YES ||
        !closeDependentWindows()) {
        return RC_USER_CANCELED;
    }
    // Deleting saves the record, and an undelete must not bring back changes that nobody saved.
    if (hasOwnChanges()) discardChanges();
    if (const ResultCode result = rec_->deleteRec(); result != RC_OK) return result;
    for (const auto& handler : allHandlers()) handler->recSaved(*rec_, SaveKind::deleted);

    RecPtr<> neighbour;
    if (!(options_ & BROWSE_CLOSE_ON_DELETE)) {
        neighbour = fetch(DB_NEXT, search_);
        if (!neighbour) neighbour = fetch(DB_LAST, search_);
        if (!neighbour && offers(CMD_NEW)) neighbour = rec_->getItem(newItem);
    }
    if (!neighbour) {
        dismiss(CMD_OK);
        return RC_OK;
    }
    const ZEBString note = ZEBString("record %1 was deleted").arg(rec_->recNum);
    showItem(*neighbour);
    updateControls(note);
    return RC_OK;
}

ResultCode ZEBRecBrowse::undeleteRec() {
    if (!rec_->isDeleted() || (rec_->ramFlags & RECFLAG_READ_ONLY)) return RC_REFUSED;
    if (const ResultCode result = rec_->undeleteRec(); result != RC_OK) return result;
    finishSave(SaveKind::changed);
    updateControls("undeleted");
    return RC_OK;
}
