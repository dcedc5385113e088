// The browse window's life, its views and its commands. Saving and moving have files of their own.

#include "zebprog/ui/rec_browse.h"

#include <QLabel>

#include <algorithm>

#include "zebprog/core/messages.h"
#include "zebprog/core/sub_rec.h"
#include "zebprog/ui/browse_frame.h"
#include "zebprog/ui/menu.h"
#include "zebprog/ui/rec_number_window.h"
#include "zebprog/ui/view_window.h"

namespace {

ZEBString NameOf(const ZEBRec& rec) {
    return (rec.isSubRec() ? "entry " : "record ") + ZEBString::number(rec.recNum);
}

/// `locked` is the record that keeps `rec` from being changed, or null.
ZEBString StatusOf(const ZEBRec& rec, const ZEBRec* locked) {
    if (rec.recNum == 0) return rec.isSubRec() ? "New entry" : "New record";
    ZEBString name = NameOf(rec);
    // Only the start of the line gets a capital; NameOf() stays in lower case for use within a
    // sentence.
    name[0] = name[0].toUpper();
    if (!locked) return name;
    const ZEBString why = locked->isDeleted() ? " is deleted" : " is in use elsewhere";
    if (locked == &rec) return name + why + (locked->isDeleted() ? "" : " and cannot be changed");
    // For an entry held up by its record this gives, for example, "Entry 3 cannot be changed while
    // record 12 is in use elsewhere".
    return name + " cannot be changed while " + NameOf(*locked) + why;
}

}  // namespace

// Climbs from the record through its owners and answers the nearest one that is locked, so an
// entry is locked along with the record that holds it. The climb ends at a record that is no
// sub-record or has no owner.
const ZEBRec* LockedRec(const ZEBRec& shown) {
    for (const ZEBRec* rec = &shown; rec;) {
        if (rec->isDeleted() || (rec->ramFlags & RECFLAG_READ_ONLY)) return rec;
        const auto* part = dynamic_cast<const ZEBSubRec*>(rec);
        rec = part ? part->ownerRec() : nullptr;
    }
    return nullptr;
}

// The members are initialised in the order of their declaration: rec_ and options_ must be set
// before mode_, which is worked out from them, and mode_ before the frame.
ZEBRecBrowse::ZEBRecBrowse(BrowseSetup setup)
    : ZEBDialog(setup.id, setup.owner, setup.title),
      rec_(std::move(setup.rec)),
      options_(setup.options),
      mode_(BrowseModeFor(options_, rec_->isSubRec())),
      search_(setup.search),
      parentView_(setup.parentView),
      frame_(new ZEBBrowseFrame(*this, options_, mode_)) {
    if (setup.menuId && setup.menuId != setup.id) setMenu(setup.menuId);
    // Uses the same test as command(), so the menu does not show record commands that the window
    // would turn down.
    if (menuWidget()) RemoveMenuItems(*menuWidget(), [this](CommandId id) { return !offers(id); });
    centerWindow(STANDARD_WINDOW_SIZE);

    wantsDefaults_ = takesDefaults();
    lockRec();
    // Filed under the type of the current record, so that selectView() finds this view and does
    // not ask the definition for one.
    if (setup.view) addView(std::move(setup.view));
    selectView();
}

ZEBRecBrowse::~ZEBRecBrowse() {
    // A dismissed window has given up its record in dismissed() already.
    if (!isDismissed()) unlockRec();
    // Controls may still look at the record and at their view while they go.
    view_ = nullptr;
    for (const HeldView& held : views_) held.view->finishViewing();
}

void ZEBRecBrowse::addView(std::unique_ptr<ZEBRecView> view) {
    view_ = view.get();
    views_.push_back({rec_->recType(), std::move(view)});
    view_->createViewWindow(this);
}

// Keeps one view for each record type: stepping through records of one type reuses the form, and
// coming back to an earlier type finds its form again. With no view for the type, view_ is null
// and the frame gets no form.
void ZEBRecBrowse::selectView() {
    const auto held = std::ranges::find(views_, rec_->recType(), &HeldView::type);
    view_ = held == views_.end() ? nullptr : held->view.get();
    if (!view_) {
        if (auto view = ZEBRecView::getItemView(rec_->recDef())) addView(std::move(view));
    }
    frame_->showForm(view_ ? view_->viewWindow() : nullptr);
}

/// Defaults would narrow a search, and would overwrite what the caller of a sub-view has entered.
bool ZEBRecBrowse::takesDefaults() const {
    return rec_->recNum == 0 && mode_ != BrowseMode::subView && !(options_ & BROWSE_FIND_FORM);
}

// The order matters: unlockRec() works on the old rec_, while takesDefaults(), lockRec() and
// selectView() need the new one. Clearing shown_ makes showItem() take a new snapshot. The focus
// moves only when the form changes, so stepping between records of one type leaves it where it
// was.
void ZEBRecBrowse::setCurRec(ZEBRec& rec) {
    unlockRec();
    rec_ = Hold(&rec);
    wantsDefaults_ = takesDefaults();
    shown_ = false;
    lockRec();
    const ZEBRecView* before = view_;
    selectView();
    if (view_ && view_ != before) view_->focusFirstControl();
}

ResultCode ZEBRecBrowse::showItem(ZEBRec& rec) {
    // Controls point into the record before until they have been given this one.
    const RecPtr<> before = Hold(rec_.get());
    if (&rec != rec_.get()) setCurRec(rec);
    const bool isFirstShowing = !std::exchange(shown_, true);

    if (view_) {
        // The flag is cleared as it is read, so showing the same new record again does not put the
        // defaults over what was entered since.
        const bool withDefaults = std::exchange(wantsDefaults_, false);
        if (withDefaults) view_->initNewValues(rec);
        if (justSaved_) {
            view_->refreshItem(rec);
        } else {
            view_->showItem(rec);
        }
        if (withDefaults) {
            for (const auto& handler : allHandlers()) handler->initNewRec(*view_, rec);
            // Defaults alone are not the user's changes; with the flag left on, hasOwnChanges()
            // would report them as unsaved.
            rec.setChanged(false);
        }
        view_->setSubTitleForItem(rec);
    } else {
        setSubTitle(rec.titleString(true).simplified());
    }
    // Taken after the defaults, so that dropping changes goes back to a new record with its
    // defaults. Later showings must not replace it, or there would be nothing older to go back to.
    if (isFirstShowing) takeSnapshot();
    updateControls();
    return view_ ? RC_OK : RC_NOT_OPEN;
}

// Called again after a save, when a record that was new has its number and can be taken into use.
// A record already in use is left alone.
void ZEBRecBrowse::lockRec() {
    if (mode_ != BrowseMode::record || rec_->recNum == 0 || rec_->isInUse()) return;
    // The status line says so: a message at every step would make browsing a chore.
    const MuteMessages mute;
    if (rec_->use() != RC_OK) rec_->ramFlags |= RECFLAG_READ_ONLY;
}

void ZEBRecBrowse::unlockRec() {
    if (mode_ != BrowseMode::record) return;
    // lockRec() only ever sets this flag, so it is cleared here; otherwise the same record object
    // would stay read-only when another attempt could succeed.
    rec_->ramFlags &= ~RECFLAG_READ_ONLY;
    if (rec_->isInUse()) rec_->unuse();
}

bool ZEBRecBrowse::isReadOnly() const {
    return LockedRec(*rec_) != nullptr;
}

void ZEBRecBrowse::updateControls(const ZEBString& note) {
    if (mode_ == BrowseMode::form) return;
    const bool readOnly = isReadOnly();
    const bool isStored = rec_->recNum != 0;
    if (view_) view_->lockInput(readOnly);
    const bool canSave = view_ && !readOnly && (mode_ != BrowseMode::show || view_->editsFields());
    // A new entry would change the locked record that owns it, while a new record of its own
    // touches nothing that is locked.
    const bool canAdd = !(readOnly && rec_->isSubRec());
    // Undelete tests the read-only flag itself, because isReadOnly() is true for every deleted
    // record.
    const std::pair<CommandId, bool> states[] = {
        {CMD_SAVE, canSave},
        {CMD_NEW, canAdd},
        {CMD_COPY, canAdd && isStored},
        {CMD_DELETE, isStored && !readOnly},
        {CMD_UNDELETE, rec_->isDeleted() && !(rec_->ramFlags & RECFLAG_READ_ONLY)},
    };
    for (const auto& [id, enabled] : states) enableCommand(id, enabled);

    // The line is built anew at each call, so a note such as "saved" lasts only until the next
    // update.
    ZEBString status =
        mode_ == BrowseMode::show && !isStored ? ZEBString() : StatusOf(*rec_, LockedRec(*rec_));
    AppendPart(status, " - ", note);
    frame_->statusLine()->setText(status);
}

QWidget* ZEBRecBrowse::commandButton(CommandId id) const {
    return frame_->button(id);
}

QWidget* ZEBRecBrowse::focusTarget() const {
    return frame_->statusLine();
}

ZEBString ZEBRecBrowse::statusText() const {
    return frame_->statusLine()->text();
}

// The view's handlers come before the window's, and storeRec() prepares a save in this order. The
// result is a copy, so a handler that causes another view to be selected does not disturb the loop
// that called it.
ZEBBrowseHandlerChain::Handlers ZEBRecBrowse::allHandlers() const {
    ZEBBrowseHandlerChain::Handlers handlers;
    if (view_ && view_->viewWindow()) handlers = view_->viewWindow()->browseHandlers.handlers();
    std::ranges::copy(browseHandlers.handlers(), std::back_inserter(handlers));
    return handlers;
}

void ZEBRecBrowse::controlChanged(QWidget* control) {
    if (isDismissed()) return;
    for (const auto& handler : allHandlers()) handler->controlChanged(control);
}

void ZEBRecBrowse::aboutToOpen() {
    // A caller may have shown the record before opening the window; showing it again would drop
    // what was typed since.
    if (!shown_) displayRec();
    if (view_) view_->focusFirstControl();
}

void ZEBRecBrowse::dismissed() {
    unlockRec();
}

bool ZEBRecBrowse::command(CommandId id) {
    // A handler that asks a question in the middle of a save must find the same record afterwards.
    if (saving_) return true;
    // Answered before offers() is asked, so the window can be cancelled whatever its options. The
    // command counts as handled even when the user decides to stay.
    if (id == CMD_CANCEL) {
        if (confirmLeave()) dismiss(CMD_CANCEL);
        return true;
    }
    if (!offers(id)) return false;
    // In form mode CMD_OK and the other offered commands go straight to ZEBDialog, which also gets
    // those that runRecordCommand() does not know.
    return (mode_ != BrowseMode::form && runRecordCommand(id)) || ZEBDialog::command(id);
}

bool ZEBRecBrowse::runRecordCommand(CommandId id) {
    switch (id) {
        case CMD_OK: {
            if (!closeDependentWindows()) break;
            // A new record is saved even when nothing was typed, and a read-only one closes
            // without a save. When the save fails, the window stays open.
            const bool needsSave = !isReadOnly() && (rec_->recNum == 0 || hasRecChanged());
            if (!needsSave || save() == RC_OK) dismiss(CMD_OK);
            break;
        }
        case CMD_SAVE: static_cast<void>(save()); break;
        case CMD_NEW: newRec(); break;
        case CMD_COPY: copyRec(); break;
        case CMD_DELETE: deleteRec(); break;
        case CMD_UNDELETE: undeleteRec(); break;
        case CMD_FIRST:
        case CMD_PREV:
        case CMD_NEXT:
        case CMD_LAST: changeCurRec(id); break;
        case CMD_GO_TO_RECORD:
            if (const RecNum number = AskRecordNumber(this)) openRec(number);
            break;
        default: return false;
    }
    return true;
}
