#pragma once

#include <any>
#include <functional>

class QObject;
class QWidget;

/// A command's number. A button or menu item sends its own id.
using CommandId = int;

inline constexpr CommandId CMD_OK = 1;
inline constexpr CommandId CMD_CANCEL = 2;  ///< Also what Escape and a window's close button send.

// Record windows.
inline constexpr CommandId CMD_HELP = 1202;
inline constexpr CommandId CMD_PRINT = 1203;
inline constexpr CommandId CMD_DELETE = 1210;
inline constexpr CommandId CMD_FIND = 1219;
inline constexpr CommandId CMD_SAVE = 1223;
inline constexpr CommandId CMD_COPY = 1224;
inline constexpr CommandId CMD_UNDELETE = 1225;
inline constexpr CommandId CMD_GO_TO_RECORD = 1226;
inline constexpr CommandId CMD_NEW = 1227;
inline constexpr CommandId CMD_FIRST = 1228;
inline constexpr CommandId CMD_PREV = 1229;
inline constexpr CommandId CMD_NEXT = 1230;
inline constexpr CommandId CMD_LAST = 1231;
inline constexpr CommandId CMD_CATEGORIZE = 1236;
inline constexpr CommandId CMD_PREVIEW = 1237;
inline constexpr CommandId CMD_SHOW_RESULTS = 1238;
inline constexpr CommandId CMD_FIND_RESULTS = 1239;
inline constexpr CommandId CMD_ADVANCED_SEARCH = 1310;
inline constexpr CommandId CMD_SHOW_FIND_FOLDER = 5111;
inline constexpr CommandId CMD_SHOW_LINKS = 5115;
inline constexpr CommandId CMD_CLEAR_CONDITIONS = 5432;
// What the tool bar sends first, so that the window can let a control finish its edit.
inline constexpr CommandId CMD_CATEGORIZE_PRESSED = 5553;
inline constexpr CommandId CMD_PRINT_PRESSED = 5555;
inline constexpr CommandId CMD_PREVIEW_PRESSED = 5557;

// The Help menu and the tool bar.
inline constexpr CommandId CMD_HELP_USING = 1301;
inline constexpr CommandId CMD_HELP_GENERAL = 1302;
inline constexpr CommandId CMD_HELP_KEYS = 1303;
inline constexpr CommandId CMD_HELP_INDEX = 1304;
inline constexpr CommandId CMD_HELP_TUTORIAL = 1305;
inline constexpr CommandId CMD_HELP_PRODUCT_INFO = 1306;
inline constexpr CommandId CMD_HELP_CONTENTS = 1307;
inline constexpr CommandId CMD_POPUP_MENU = 1403;
inline constexpr CommandId CMD_CONTEXT_HELP = 1404;

// Stepping through dates.
inline constexpr CommandId CMD_NEXT_DAY = 1601;
inline constexpr CommandId CMD_PREV_DAY = 1602;
inline constexpr CommandId CMD_NEXT_WEEK = 1603;
inline constexpr CommandId CMD_PREV_WEEK = 1604;
inline constexpr CommandId CMD_NEXT_MONTH = 1605;
inline constexpr CommandId CMD_PREV_MONTH = 1606;

/// Tells the host that a window is about to ask for the user's attention.
inline constexpr CommandId CMD_RESTORE_PROGRAM = 1261;
inline constexpr CommandId CMD_ACTIVATE_WINDOW = 1901;

// Submenus that are filled as they open.
inline constexpr int JUMP_MENU_ID = 5600;
inline constexpr int WINDOW_MENU_ID = 5700;

/// A widget that answers commands itself derives from this. Every frame window does.
class ZEBCommandHandler {
public:
    virtual ~ZEBCommandHandler() = default;

    /// True when the command was handled.
    virtual bool command(CommandId) { return false; }
    /// Takes a custom message. The payload is destroyed afterwards, so move out what is to be kept.
    virtual bool customCommand(int /*code*/, std::any& /*payload*/) { return false; }
};

/// Offers `widget`'s commands to `handler` for as long as `context` lives, before the handlers added earlier
/// and before the widget's own command().
void AddCommandHandler(QWidget* widget, QObject* context, std::function<bool(CommandId)> handler);

/// Offers a command to the handlers of `widget` in turn, at once. False when none took it, for null, and
/// while a message box asks about the widget's window.
bool SendCommand(QWidget* widget, CommandId id);
/// What a button does: offers the command to each widget around `source`, out to its window.
bool SendCommandToParents(QWidget* source, CommandId id);

// Any thread may post; it sees to it that `widget` is alive during the call. Messages arrive in order, on
// the user-interface thread, and are dropped with their payload when the widget is null or goes first.

void PostCommand(QWidget* widget, CommandId id);
/// Posts a custom message to the widget's customCommand().
void PostCustomCommand(QWidget* widget, int code, std::any payload = {});

/// While one lives, posted messages wait. A message box holds one, so that no window opens over a question
/// and keeps its answer from being acted on.
class HoldPostedCommands {
public:
    HoldPostedCommands();
    HoldPostedCommands(const HoldPostedCommands&) = delete;
    HoldPostedCommands& operator=(const HoldPostedCommands&) = delete;
    ~HoldPostedCommands();
};
