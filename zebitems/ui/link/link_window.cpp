#include "zebitems/ui/link/link_window.h"

#include <QEvent>
#include <QScreen>

#include "zebitems/model/item/item.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

constexpr std::chrono::milliseconds raiseInterval{1000};

/// The item that the newest item window shows, or null. A sub-record has no number that a link could hold.
const ZEBItem* ShowingItem() {
    const ZEBRecBrowse* window = CurShowingItemWindow;
    return window && !window->isDismissed() ? dynamic_cast<const ZEBItem*>(window->curRec()) : nullptr;
}

}  // namespace

ZEBLinkWindow::ZEBLinkWindow(ZEBRecView& opener) : ZEBDialog(LINK_WINDOW_ID, MainWindow()), opener_(&opener) {
    // A dismissed window vanishes at once, but its form lives on until the windows above it have closed too.
    if (QWidget* openerWindow = opener.browseWindow()) openerWindow->installEventFilter(this);
    connect(&opener, &QObject::destroyed, this, [this] { dismiss(CMD_CANCEL); });
    timer_.startHandling(raiseInterval, [this] { raise(); });
}

void ZEBLinkWindow::aboutToOpen() {
    adjustSize();
    // The place leaves room for the frame, whose size is not known yet.
    constexpr int frameAllowance = 32;
    const QRect desktop = screen()->availableGeometry();
    SetAndVerifyWindowSizeAndPos(
        this, {QPoint(desktop.right() + 1 - width(), desktop.top() + frameAllowance), size()});
}

bool ZEBLinkWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool isOpenerHidden =
        opener_ && watched == opener_->browseWindow() && event->type() == QEvent::Hide;
    if (isOpenerHidden && !event->spontaneous()) dismiss(CMD_CANCEL);
    return ZEBDialog::eventFilter(watched, event);
}

bool ZEBLinkWindow::command(CommandId id) {
    if (id != CMD_OK) return ZEBDialog::command(id);
    LinkShowingRecord();
    return true;
}

ResultCode ZEBLinkWindow::LinkShowingRecord() {
    auto* item = opener_ ? dynamic_cast<ZEBItem*>(opener_->curRec()) : nullptr;
    if (!Check(item, "Rec != NULL")) return RC_NOT_FOUND;
    // The form may have moved on to a record that it only shows since the window was opened.
    if (opener_->refusesChange(this)) return RC_REFUSED;

    const ZEBItem* showing = ShowingItem();
    if (!showing) {
        ZEBMsg::userMsg("Unable to link record, no valid record to link is showing", MsgStyle::warning, this);
        return RC_NOT_FOUND;
    }
    const RecNum number = showing->recNum;
    if (number == 0 || showing->isDeleted()) {
        ZEBMsg::userMsg(number == 0 ? "Unable to link record, the record that is showing has not been saved"
                                    : "Unable to link record, the record that is showing is deleted",
                        MsgStyle::warning, this);
        return RC_REFUSED;
    }
    const ResultCode result = item->addLink(number);
    if (result != RC_OK) return result;
    ReloadFirstSelectList(opener_);
    ZEBMsg::userMsg("Linked to Rec# " + ZEBString::number(number), MsgStyle::notice, this);
    return RC_OK;
}

ZEBLinkWindow* OpenLinkWindow(ZEBRecView& view) {
    auto* window = new ZEBLinkWindow(view);
    window->showModeless();
    return window;
}
