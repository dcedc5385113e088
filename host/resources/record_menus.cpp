// The menus of the record, find and print windows. Each window leaves out what its options do not offer.

#include "host/resources/common_menus.h"
#include "host/resources/resources.h"
#include "zebprog/ui/browse_options.h"

namespace {

// Ends the Record, Search and Report menus, so that closing has the same label and shortcut in
// each.
MenuItem CloseItem() {
    return {CMD_CANCEL, "&Close", "Ctrl+W"};
}

// Previous and Previous Day share Alt+Left, and Next and Next Day share Alt+Right. This works as
// long as a window keeps only one of each pair; a window that kept both would have two items on
// one shortcut.
MenuItem GoMenu() {
    return {.text = "&Go",
            .items = {
                {CMD_FIRST, "&First", "Alt+Home"},
                {CMD_PREV, "&Previous", "Alt+Left"},
                {CMD_NEXT, "&Next", "Alt+Right"},
                {CMD_LAST, "&Last", "Alt+End"},
                {CMD_GO_TO_RECORD, "&Record Number...", "Ctrl+G"},
                {CMD_PREV_DAY, "&Previous Day", "Alt+Left"},
                {CMD_NEXT_DAY, "&Next Day", "Alt+Right"},
                {CMD_PREV_MONTH, "P&revious Month", "Alt+PgUp"},
                {CMD_NEXT_MONTH, "Next &Month", "Alt+PgDown"},
                {},
                {CMD_FIND, "F&ind...", "Ctrl+F"},
                {CMD_SHOW_FIND_FOLDER, "Find F&older", "Ctrl+Shift+F"},
            }};
}

// CMD_OK saves and closes, while CMD_CANCEL, the last item, is plain Close. The Alt letters all
// differ, so the menu stays usable even with every item present.
MenuItem RecordMenu() {
    return {.text = "&Record",
            .items = {
                {CMD_NEW, "&New", "Ctrl+N"},
                {CMD_COPY, "C&opy", "Ctrl+Shift+N"},
                {CMD_SAVE, "&Save", "Ctrl+S"},
                {CMD_OK, "Sa&ve and Close", "Ctrl+Return"},
                {},
                {CMD_DELETE, "&Delete...", "Ctrl+Shift+D"},
                {CMD_UNDELETE, "&Undelete"},
                {},
                {CMD_SHOW_LINKS, "&Links...", "Ctrl+L"},
                {CMD_CATEGORIZE, "C&ategorize..."},
                {CMD_CLEAR_CONDITIONS, "Cl&ear Conditions"},
                {},
                CloseItem(),
            }};
}

// Clear Conditions is in the Record menu as well, with the same command and label.
MenuItem SearchMenu() {
    return {.text = "&Search",
            .items = {
                {CMD_SHOW_RESULTS, "&Show Results"},
                {CMD_FIND_RESULTS, "Results to &Folder"},
                {},
                {CMD_ADVANCED_SEARCH, "&Advanced Search..."},
                {CMD_CLEAR_CONDITIONS, "Cl&ear Conditions"},
                {},
                CloseItem(),
            }};
}

MenuItem ReportMenu() {
    return {.text = "&Report",
            .items = {
                {CMD_PRINT, "&Print", "Ctrl+P"},
                {CMD_PREVIEW, "Pre&view", "Ctrl+Shift+P"},
                {},
                {CMD_ADVANCED_SEARCH, "&Advanced Search..."},
                {},
                CloseItem(),
            }};
}

}  // namespace

void AddRecordMenuResources() {
    // These windows get one full menu bar between them, so an item added to RecordMenu or GoMenu
    // is offered to all of them.
    for (const int id : {BROWSE_ITEMS_WINDOW_ID, BROWSE_SUB_ITEMS_WINDOW_ID, VIEW_ITEM_WINDOW_ID,
                         VIEW_SUB_ITEM_WINDOW_ID, SHOW_WINDOW_ID}) {
        AddMenu(id, {RecordMenu(), GoMenu(), JumpMenu(), WindowMenu(), HelpMenu()});
    }
    AddMenu(FIND_WINDOW_ID, {SearchMenu(), GoMenu(), JumpMenu(), WindowMenu(), HelpMenu()});
    // The print window has no Go menu, so the shortcuts for moving between records do not exist
    // there.
    AddMenu(PRINT_WINDOW_ID, {ReportMenu(), JumpMenu(), WindowMenu(), HelpMenu()});
}
