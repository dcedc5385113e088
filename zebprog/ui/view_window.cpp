/*
 * Builds a record view's widget from the dialog resource with the view's id, or leaves it empty
 * for controls placed later, and hands commands to the surrounding browse window.
 */
#include "zebprog/ui/view_window.h"

#include <QBoxLayout>

#include <algorithm>

#include "zebprog/ui/dialog_pane.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/window_id.h"

namespace {
/// A stored size beyond this is damage, and more than a window system takes.
constexpr int largestForm = 16000;
}  // namespace

ZEBViewWindow::ZEBViewWindow(ZEBRecView& view, ZEBRecBrowse* browseWindow)
    : QWidget(browseWindow), view_(&view) {
    SetWindowId(this, view.resourceId());
    if (const DialogTemplate* dialog = FindDialog(view.resourceId())) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(new ZEBDialogPane(*dialog, this));
    }
}

ZEBRecBrowse* ZEBViewWindow::browseWindow() const {
    // The cast gives null when the top-level window is of another kind.
    return dynamic_cast<ZEBRecBrowse*>(window());
}

void ZEBViewWindow::setViewWindowSize(int width, int height) {
    // The clamped height is kept because controls are placed from it: 20000 becomes 16000, and -5
    // becomes 0.
    formHeight_ = std::clamp(height, 0, largestForm);
    setMinimumSize(std::clamp(width, 0, largestForm), formHeight_);
    resize(minimumSize());
}

bool ZEBViewWindow::command(CommandId id) {
    return SendCommand(browseWindow(), id);
}
