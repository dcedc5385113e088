// How the browse window goes from one record to another.

#include "zebprog/core/messages.h"
#include "zebprog/ui/message_boxes.h"
#include "zebprog/ui/rec_browse.h"

namespace {

/// A record that was never saved stands after the last one.
DbCmd DbCmdFor(CommandId move, const ZEBRec& from) {
    switch (move) {
        case CMD_FIRST: return DB_FIRST;
        // With an unsaved record on show, Prev therefore goes to the last stored one.
        case CMD_PREV: return from.recNum ? DB_PREV : DB_LAST;
        case CMD_NEXT: return DB_NEXT;
        default: return DB_LAST;
    }
}

}  // namespace

RecPtr<> ZEBRecBrowse::fetch(DbCmd cmd, ZEBSearch* search) const {
    // Nothing follows an unsaved record, so CMD_NEXT ends in the beep and RC_END.
    if (cmd == DB_NEXT && rec_->recNum == 0) return nullptr;
    const bool isStep = cmd == DB_NEXT || cmd == DB_PREV;
    // Only a step needs the current record as its starting point; first and last are found without
    // it.
    return rec_->newRec(cmd, 0, isStep ? rec_.get() : nullptr, DBFLAG_WALK_UNDELETED, search);
}

ResultCode ZEBRecBrowse::moveTo(RecPtr<> rec) {
    if (!rec) return RC_NOT_FOUND;
    // A record without a form still counts as reached: the RC_NOT_OPEN from showItem() is not
    // passed on.
    showItem(*rec);
    return RC_OK;
}

ResultCode ZEBRecBrowse::changeCurRec(CommandId move, ZEBSearch* search) {
    if (isDismissed()) return RC_NOT_OPEN;
    if (isBlocked()) {
        // The window that blocks this one is working on its record.
        activate();
        return RC_REFUSED;
    }
    // Must come before the fetch, because it may save a new record, and the step then starts from
    // the number it was given.
    if (!confirmLeave()) return RC_USER_CANCELED;
    if (moveTo(fetch(DbCmdFor(move, *rec_), search ? search : search_)) == RC_OK) return RC_OK;
    MessageBeep();
    updateControls("there is no record to go to");
    return RC_END;
}

ResultCode ZEBRecBrowse::openRec(RecNum number) {
    if (!confirmLeave()) return RC_USER_CANCELED;
    // The number 0 is not looked up and goes straight to the message.
    if (number &&
        moveTo(rec_->newRec(DB_BY_NUMBER, number, nullptr, DBFLAG_NUMBER_DELETED, nullptr)) == RC_OK) {
        return RC_OK;
    }
    ZEBMsg::userMsg(ZEBString("There is no record with the number %1.").arg(number), MsgStyle::notice, this);
    return RC_NOT_FOUND;
}

ResultCode ZEBRecBrowse::newRec() {
    if (!confirmLeave()) return RC_USER_CANCELED;
    const ResultCode result = moveTo(rec_->getItem(newItem));
    if (view_) view_->focusFirstControl();
    return result;
}

ResultCode ZEBRecBrowse::copyRec() {
    if (!confirmLeave()) return RC_USER_CANCELED;
    // Held because setCurRec() lets go of the window's own hold, and the number is still needed
    // for the note.
    const RecPtr<> original = Hold(rec_.get());
    const RecPtr<> copy = original->copyRec();
    if (!copy) return RC_NOT_FOUND;
    setCurRec(*copy);
    // setCurRec() may have asked for defaults, as for any unsaved record; displayRec() would then
    // put them over the copied values.
    wantsDefaults_ = false;
    displayRec();
    // Marked as changed though nothing was typed, so that leaving asks before the copy is dropped.
    copy->setChanged();
    updateControls(ZEBString("a copy of %1").arg(original->recNum));
    if (view_) view_->focusFirstControl();
    return RC_OK;
}
