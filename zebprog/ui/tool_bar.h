#pragma once

#include <QToolBar>

#include "zebprog/ui/commands.h"

class ZEBFrameWindow;
class ZEBGraphicPushButton;

inline constexpr int TOOL_BAR_ID = 1500;

/// A row of picture buttons at the top of a frame window, which owns it.
class ZEBToolBar : public QToolBar {
public:
    explicit ZEBToolBar(ZEBFrameWindow* frame, int id = TOOL_BAR_ID);

    /// Appends a button that sends `id` and shows the picture of that id. It never takes the focus by a
    /// click. Asking to add it first fails a check, and it is appended all the same.
    ZEBGraphicPushButton* addButton(CommandId id, bool addAsFirst = false);
    /// Null when there is none.
    ZEBGraphicPushButton* button(CommandId id) const;
};
