#pragma once

/// The commands and message codes that pass between the module's windows.
enum ItemCommand : int {
    CMD_SHOW_REMINDERS = 5106,
    CMD_SHOW_TEMPLATE_FOLDER = 5110,
    CMD_NEW_FOLDER = 5114,
    CMD_SHOW_SELECTED_ITEM = 5325,
    CMD_RENAME_FOLDER_HEADING = 5392,
    CMD_RELOAD_LIST = 5393,
    CMD_EXECUTE_ICON_FUNCTION = 5551,
    CMD_EXECUTE_FOUND_ICON = 5559,
};
