/*
 * Refuses a read-only record, otherwise runs the folder dialog over the window and then restores
 * the focus.
 */
#include "zebitems/ui/select/categorize.h"

#include <QApplication>

#include "zebitems/ui/select/categorize_dialog.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/rec_browse.h"

ResultCode Categorize(ZEBRecBrowse& window) {
    if (window.curRec()->ramFlags & RECFLAG_READ_ONLY) {
        ZEBMsg::userMsg(MsgId::recordIsReadOnly, MsgStyle::warning, &window);
        return RC_NOT_LOADED;
    }
    // The control may be destroyed while the dialog runs, so it is held by a guarded pointer.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    ZEBCategorizeDialog(window).runModal();
    if (focused && focused->isVisible()) focused->setFocus();
    return RC_OK;
}
