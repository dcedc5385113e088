/*
 * Turns menu entries, jump-list titles and start-up icons into activated windows or commands
 * posted to the main window. The menus are refilled from the jump list folder or the open windows
 * whenever they open, and a picked entry is looked up again by its text. A jump-list icon first
 * goes through GetWindowIfOpen(), and its function is posted only when no window answers. Start-up
 * icons are posted without that test.
 */
#include "zebitems/ui/function/jump_list.h"

#include <QAction>

#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/calendar/show_calendar.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/menu.h"
#include "zebprog/ui/rec_browse.h"

namespace {

const ZEBString mainFolderEntry = "Main Folder";

/// Null after a failed check when the record is missing, and after `complain` when it is no folder.
RecPtr<AFolder> FetchBuiltInFolder(RecNum number, const std::function<void()>& complain = {}) {
    if (!Check(ZEBItemDef::find(folderType), "ItemDef != NULL")) return nullptr;
    auto rec = FetchItem(number);
    if (!Check(rec, "FolderItem != NULL")) return nullptr;
    auto folder = RecCast<AFolder>(std::move(rec));
    if (!folder && complain) complain();
    return folder;
}

void PostToMainWindow(const IconData& icon) {
    // A folder opens as a window of icons only through an icon, which also gives the window its title.
    if (icon.functionOptions.functionId == viewItemFunction && icon.opensFolder()) {
        PostCustomCommand(MainWindow(), CMD_EXECUTE_FOUND_ICON, AFolderIcon(icon));
    } else {
        PostCustomCommand(MainWindow(), CMD_EXECUTE_ICON_FUNCTION, icon.functionOptions);
    }
}

/// Takes the title as it stands, quotes included.
ResultCode RunJumpListIcon(const ZEBString& title) {
    const auto folder = FetchBuiltInFolder(jumpListFolderNum, [] {
        ZEBMsg::userMsg("Illegal record type found for Jump List Folder. Database may be corrupted.",
                        MsgStyle::error);
    });
    // A folder that could not be had was dealt with while fetching it, so this is not passed on as
    // an error. RC_END is left for a folder without an icon of this title.
    if (!folder) return RC_OK;
    const IconData* icon = folder->findFolderSubItemGivenName(title);
    if (!icon) return RC_END;
    if (ZEBFrameWindow* window = GetWindowIfOpen(&icon->functionOptions)) {
        window->activate();
    } else {
        PostToMainWindow(*icon);
    }
    return RC_OK;
}

QStringList JumpListEntries() {
    const auto folder = FetchBuiltInFolder(jumpListFolderNum, [] {
        ZEBMsg::userMsg("Illegal record type found for Jump List Folder.  Database may be corrupt.");
    });
    QStringList names;
    if (folder) {
        for (const AFolderSubItem& icon : folder->icons) names << icon.name;
    }
    return names;
}

QStringList WindowListEntries() {
    QStringList titles;
    for (const ZEBFrameWindow* window : ZEBFrameWindow::windowsFrontToBack()) {
        if (window != MainWindow() && window != MainWindowOwner()) titles << window->fullTitle();
    }
    return titles;
}

// The first id goes to the main folder, which leaves 97 ids for jump-list icons (5602 to 5698) and
// 98 for windows (5702 to 5799). Further entries are dropped, so that no id runs into another
// range.
void FillMenu(ZEBMenu& menu, MenuIdRange ids, const QStringList& entries) {
    menu.clear();
    CommandId id = ids.first;
    menu.addItem(id, mainFolderEntry);
    for (const ZEBString& entry : entries) {
        if (!ids.contains(++id)) break;
        menu.addItem(id, entry);
    }
}

// False means only that the id lies in neither range. An entry whose icon or window has gone
// meanwhile still gives true.
bool RunEntry(const ZEBFrameWindow& window, CommandId id) {
    if (!JUMP_LIST_IDS.contains(id) && !WINDOW_LIST_IDS.contains(id)) return false;
    const QAction* item = window.menuItem(id);
    if (!item) return true;
    const ZEBString text = ZEBMenu::itemText(*item);
    if (SameText(text, mainFolderEntry)) {
        if (MainWindow()) MainWindow()->activate();
    } else if (JUMP_LIST_IDS.contains(id)) {
        RunJumpListIcon(text);
    } else if (ZEBFrameWindow* chosen = GetWindowIfOpen(nullptr, text)) {
        chosen->activate();
    }
    return true;
}

// Recognises only the calendar and dialogs. For other functions the answer is false, so running
// their jump-list icon again posts the function again.
bool AlreadyShows(const ZEBFrameWindow& window, const ZEBFunctionOptions& options) {
    if (options.functionId == showCalendarFunction) return window.title() == calendarWindowTitle;
    // A window without a record to look at cannot be the one asked for.
    const auto* browse = dynamic_cast<const ZEBRecBrowse*>(&window);
    const ZEBRec* rec = browse ? browse->curRec() : nullptr;
    return options.functionId == showDialogFunction && window.title() == showWindowTitle && rec &&
           options.recType == rec->recType();
}

}  // namespace

// The command handler holds a reference to the window, so the window must outlive it.
void ZEBJumpListHandler::startHandling(ZEBFrameWindow& window) {
    window.addMenuHandler(this, [](ZEBMenu& menu) {
        if (menu.id() == JUMP_MENU_ID) FillMenu(menu, JUMP_LIST_IDS, JumpListEntries());
        if (menu.id() == WINDOW_MENU_ID) FillMenu(menu, WINDOW_LIST_IDS, WindowListEntries());
    });
    AddCommandHandler(&window, this, [&window](CommandId id) { return RunEntry(window, id); });
}

ResultCode ExecuteJumpListAction(ZEBString title) {
    while (title.startsWith('"')) title.remove(0, 1);
    while (title.endsWith('"')) title.chop(1);
    // A title made only of quotes is also empty by now. Quotes inside a title are kept.
    if (title.isEmpty()) return RC_NOT_FOUND;
    return RunJumpListIcon(title);
}

ResultCode ExecuteStartupFolderActions() {
    // No complaint is passed, so a record that is not a folder is passed over without a message
    // and the result is still RC_OK.
    if (const auto folder = FetchBuiltInFolder(startupFolderNum)) {
        for (const AFolderSubItem& icon : folder->icons) PostToMainWindow(icon);
    }
    return RC_OK;
}

ZEBFrameWindow* GetWindowIfOpen(const ZEBFunctionOptions* options, const ZEBString& title) {
    // Of two windows that answer, the one in front is the one that the user means.
    for (ZEBFrameWindow* window : ZEBFrameWindow::windowsFrontToBack()) {
        if (options ? AlreadyShows(*window, *options) : window->fullTitle() == title) return window;
    }
    return nullptr;
}
