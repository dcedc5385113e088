#pragma once

#include <QObject>

#include "zebitems/model/function/function_options.h"
#include "zebprog/ui/commands.h"

class ZEBFrameWindow;

/// The ids of a menu that is filled as it opens. The first is "Main Folder".
struct MenuIdRange {
    CommandId first;
    CommandId last;

    bool contains(CommandId id) const { return id >= first && id <= last; }
};
inline constexpr MenuIdRange JUMP_LIST_IDS{5601, 5698};
inline constexpr MenuIdRange WINDOW_LIST_IDS{5701, 5799};

/// Fills a window's Jump and Window menus as they open, and runs their entries. The window keeps it as a
/// member.
class ZEBJumpListHandler : public QObject {
public:
    void startHandling(ZEBFrameWindow& window);
};

/// Posts the function of the jump-list icon with that name, or brings forward the window that already shows
/// it. RC_NOT_FOUND for an empty title, RC_END when there is no such icon.
ResultCode ExecuteJumpListAction(ZEBString title);

/// Posts the function of every icon of the start-up folder to the main window, in order.
ResultCode ExecuteStartupFolderActions();

/// The open window that running `options` would only repeat or, with null, the first whose full title is
/// `title`; else null. Windows are looked at from the frontmost back.
ZEBFrameWindow* GetWindowIfOpen(const ZEBFunctionOptions* options, const ZEBString& title = {});
