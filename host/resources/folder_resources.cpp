/*
 * Describes the menus and dialogs around folders: the two folder menu bars, the icon menu, the
 * icon settings, the options of each function and the question for the user's name.
 * AddFolderResources hands them all to the framework, building the menus from shared item lists
 * and the option dialogs from shared rows. A change to a shared list or row therefore shows in
 * several places.
 */
#include "host/resources/common_menus.h"
#include "host/resources/resources.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/folder/folder_commands.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebitems/ui/folder/icon_settings_window.h"
#include "zebitems/ui/folder/user_name_window.h"
#include "zebitems/ui/function/option_ids.h"

namespace {

// Used for the Icon menu of both menu bars and for the icon pop-up menu, so that labels and
// shortcuts agree.
std::vector<MenuItem> IconItems() {
    return {
        {CMD_EXECUTE_ICON_FUNCTION, "&Open", "Ctrl+O"},
        {},
        {CMD_NEW_FROM_ICON, "&New Item", "Ctrl+N"},
        {CMD_COPY_ICON, "&Copy Icon", "Ctrl+D"},
        {CMD_RENAME_ICON, "&Rename", "F2"},
        {CMD_DELETE_ICON, "&Delete Icon", "Del"},
        {CMD_DELETE_ICON_AND_ITEM, "Delete Icon and &Item", "Shift+Del"},
        {},
        {CMD_ICON_SETTINGS, "&Settings...", "Alt+Return"},
    };
}

// The caller passes the last item because the same CMD_CANCEL reads Quit with Ctrl+Q in the main
// window and Close with Ctrl+W in other folder windows.
std::vector<MenuItem> FolderMenuBar(const MenuItem& close) {
    const std::vector<MenuItem> folderItems = {
        {CMD_NEW_FOLDER, "&New Folder", "Ctrl+Shift+N"},
        {CMD_SHOW_TEMPLATE_FOLDER, "&Templates", "Ctrl+T"},
        {CMD_SHOW_FIND_FOLDER, "&Find", "Ctrl+F"},
        {},
        close,
    };
    return {{.text = "&Folder", .items = folderItems},
            {.text = "&Icon", .items = IconItems()},
            JumpMenu(),
            WindowMenu(),
            HelpMenu()};
}

void AddSettingsDialog() {
    using Id = ZEBFolderIconSettingsWindow::Id;
    AddDialog({Id::windowId,
               "Icon Settings",
               {
                   {Id::textEntry, Id::textLabel, "&Text:"},
                   {Id::fileEntry, Id::fileLabel, "&Picture file:"},
                   {Id::functionList, Id::functionLabel, "&Function:"},
                   {FUNCTION_OPTIONS_BOX_ID, 0, "Function options"},
                   {Id::templateBox, 0, "Te&mplate for new icons"},
                   {Id::noRefreshBox, 0, "Do not follo&w the record that is saved through this icon"},
               },
               OkCancelButtons()});
}

void AddOptionDialogs() {
    // The label's id is taken as one below the control's, so the number before each option that
    // goes through here must stay free for its label.
    const auto labelled = [](OptionControlId id, const char* text) { return DialogRow{id, id - 1, text}; };
    const DialogRow command = labelled(OPTION_COMMAND, "&Start with:");
    const DialogRow type = labelled(OPTION_TYPE, "&Item type:");
    const DialogRow number = labelled(OPTION_REC_NUM, "Record &number:");
    const DialogRow view = labelled(OPTION_VIEW, "&View:");
    const DialogRow report = labelled(OPTION_REPORT, "&Report:");

    // Windows with the same option share its row and thus its control id. The report window makes
    // its own OPTION_REC_NUM row, since there the number is a report's.
    const std::pair<OptionsWindowId, std::vector<DialogRow>> windows[] = {
        {GENERAL_OPTIONS_ID, {command, type, number}},
        {PRINT_REPORT_OPTIONS_ID,
         {type,
          labelled(OPTION_REC_NUM, "Report &number:"),
          {OPTION_FIRST_CHOICE, 0, "Show a pre&view"},
          {OPTION_SECOND_CHOICE, 0, "Ask for the paper, then p&rint"}}},
        {PRINT_WINDOW_OPTIONS_ID,
         {labelled(OPTION_PRINT_TYPE, "&Item type:"),
          report,
          {OPTION_PRINT_FLAG, 0, "A&sk for the paper before each print or preview"}}},
        {DESIGN_VIEW_OPTIONS_ID, {view}},
        {SUB_VIEW_OPTIONS_ID, {view}},
        {BROWSE_VIEWS_OPTIONS_ID, {command}},
        {REFRESH_LIST_OPTIONS_ID, {type, labelled(OPTION_FIELD, "Fie&ld:")}},
        {DESIGN_REPORT_OPTIONS_ID, {report}},
        {VIEW_ITEM_OPTIONS_ID,
         {command, type, number, {OPTION_SINGLE_RECORD, 0, "&Only this record, without New or Copy"}}},
        {REMINDERS_OPTIONS_ID,
         {{OPTION_ONLY_IF_DUE, 0, "&Only when a reminder is due"},
          {OPTION_START_THREAD, 0, "&Keep watching for reminders"}}},
    };
    // These get an id and rows but no title or buttons, unlike the settings dialog, which has OK
    // and Cancel.
    for (const auto& [id, rows] : windows) AddDialog({.id = id, .rows = rows});
}

}  // namespace

void AddFolderResources() {
    AddMenu(MAIN_WINDOW_ID, FolderMenuBar({CMD_CANCEL, "&Quit", "Ctrl+Q"}));
    AddMenu(FOLDER_WINDOW_ID, FolderMenuBar({CMD_CANCEL, "&Close", "Ctrl+W"}));
    AddMenu(ICON_MENU_ID, IconItems());

    AddSettingsDialog();
    AddOptionDialogs();
    AddDialog({ZEBUserNameWindow::windowId,
               "Who Are You?",
               {{.text = "Each user has their own arrangement of the folders."},
                {ZEBUserNameWindow::nameEntry, ZEBUserNameWindow::nameLabel, "&User name:"}},
               OkCancelButtons()});
}
