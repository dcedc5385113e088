/*
 * Fills a frame's bar, which the user cannot move, with flat picture buttons of one size; a
 * command id makes a button and later finds it again.
 */
#include "zebprog/ui/tool_bar.h"

#include "zebprog/core/check.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/window_id.h"

namespace {
constexpr QSize pictureSize(22, 22);
}

ZEBToolBar::ZEBToolBar(ZEBFrameWindow* frame, int id) : QToolBar(frame) {
    SetWindowId(this, id);
    setMovable(false);
    frame->addToolBar(this);
}

ZEBGraphicPushButton* ZEBToolBar::addButton(CommandId id, bool addAsFirst) {
    Check(!addAsFirst, "AddAsFirst == FALSE");
    auto* added = new ZEBGraphicPushButton(InLayout(this, id));
    added->setIconSize(pictureSize);
    added->setAutoRaise(true);
    added->setFocusPolicy(Qt::NoFocus);
    addWidget(added);
    return added;
}

ZEBGraphicPushButton* ZEBToolBar::button(CommandId id) const {
    // The search goes by class as well as id, so another kind of widget with this id is passed
    // over.
    return FindChild<ZEBGraphicPushButton>(this, id);
}
