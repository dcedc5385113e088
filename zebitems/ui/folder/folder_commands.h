#pragma once

#include "zebprog/ui/commands.h"

class AFolderWindow;

inline constexpr int ICON_MENU_ID = 5301;

// The commands on a folder window's selected icon.
inline constexpr CommandId CMD_NEW_FROM_ICON = 5302;
inline constexpr CommandId CMD_RENAME_ICON = 5303;
inline constexpr CommandId CMD_COPY_ICON = 5304;
inline constexpr CommandId CMD_DELETE_ICON = 5305;
inline constexpr CommandId CMD_DELETE_ICON_AND_ITEM = 5306;
inline constexpr CommandId CMD_ICON_SETTINGS = 5307;

/// Runs a command on the window's selected icon, if there is one. False for any other command.
bool RunIconCommand(AFolderWindow& window, CommandId id);
/// Offers those commands only while they have an icon to act on.
void EnableIconCommands(AFolderWindow& window);
