#pragma once

#include <cstdint>

#include "zebprog/ui/commands.h"

/// Bits of a browse window's options word.
enum BrowseOption : std::uint32_t {
    BROWSE_HELP_BUTTON = 0x1,
    BROWSE_MENU_BUTTON = 0x2,
    BROWSE_NO_NEW = 0x10,  ///< Neither New nor Copy.
    BROWSE_NO_NAVIGATION = 0x20,
    BROWSE_CLOSE_BUTTON = 0x40,
    BROWSE_STATUS_LINE = 0x200,
    /// Another view of the caller's record: OK hands the values back, and storing is left to the caller.
    BROWSE_SUB_VIEW = 0x400,
    /// A find form: the moves and the result commands are the derived window's, and nothing is stored.
    BROWSE_FIND_FORM = 0x800,
    BROWSE_NO_FIND = 0x1000,  ///< No Find from a template.
    /// The record is only there to carry the form: no links, and nothing is asked or stored unless the user
    /// chooses Save from the menu.
    BROWSE_SHOW_ONLY = 0x2000,
    BROWSE_CATEGORIZE = 0x4000,
    BROWSE_PRINT_FORM = 0x8000,     ///< Print and Preview; nothing is stored.
    BROWSE_GO_TO_RECORD = 0x10000,  ///< Any record, also a deleted one, can be opened by its number.
    BROWSE_CLOSE_ON_DELETE = 0x20000,
    BROWSE_CONDITIONS_FORM = 0x40000,  ///< The form lists search conditions: Clear in place of Advanced.
    BROWSE_OK_BUTTON = 0x80000,        ///< OK and Cancel, which the derived window answers.
    BROWSE_FIND_ONE = 0x100000,        ///< A find form that names one record: only First.
    BROWSE_NO_STORE = 0x200000,
    BROWSE_DAY_STEPS = 0x400000,  ///< A day or a month back and forward.
};

// The words of the usual windows.
inline constexpr std::uint32_t BROWSE_BASIC = BROWSE_HELP_BUTTON | BROWSE_CLOSE_BUTTON | BROWSE_STATUS_LINE;
inline constexpr std::uint32_t BROWSE_ITEMS_OPTIONS = BROWSE_BASIC | BROWSE_CATEGORIZE | BROWSE_GO_TO_RECORD;
inline constexpr std::uint32_t BROWSE_SUB_ITEMS_OPTIONS =
    BROWSE_BASIC | BROWSE_NO_FIND | BROWSE_CLOSE_ON_DELETE;
inline constexpr std::uint32_t VIEW_ITEM_OPTIONS = BROWSE_SUB_ITEMS_OPTIONS | BROWSE_NO_NAVIGATION;
inline constexpr std::uint32_t SINGLE_FORM_OPTIONS = VIEW_ITEM_OPTIONS | BROWSE_NO_NEW;
inline constexpr std::uint32_t SHOW_WINDOW_OPTIONS = SINGLE_FORM_OPTIONS | BROWSE_SHOW_ONLY;
inline constexpr std::uint32_t FIND_WINDOW_OPTIONS = SINGLE_FORM_OPTIONS | BROWSE_FIND_FORM;
inline constexpr std::uint32_t ADVANCED_SEARCH_OPTIONS =
    SINGLE_FORM_OPTIONS | BROWSE_OK_BUTTON | BROWSE_NO_STORE;
inline constexpr std::uint32_t PRINT_WINDOW_OPTIONS = SINGLE_FORM_OPTIONS | BROWSE_PRINT_FORM;

// The ids of those windows, which are also the ids of their menus.
inline constexpr int BROWSE_ITEMS_WINDOW_ID = 5116;
inline constexpr int BROWSE_SUB_ITEMS_WINDOW_ID = 5117;
inline constexpr int FIND_WINDOW_ID = 5118;
inline constexpr int PRINT_WINDOW_ID = 5119;
inline constexpr int VIEW_ITEM_WINDOW_ID = 5152;
inline constexpr int VIEW_SUB_ITEM_WINDOW_ID = 5153;
inline constexpr int SHOW_WINDOW_ID = 5154;

/// What a window does with its record.
enum class BrowseMode {
    record,     ///< Stores it.
    subRecord,  ///< Puts it into its array, to be stored with the array's owner.
    subView,    ///< See BROWSE_SUB_VIEW.
    show,       ///< See BROWSE_SHOW_ONLY.
    form,       ///< Never stores it: a find or print form.
};

BrowseMode BrowseModeFor(std::uint32_t options, bool isSubRec);
/// Whether such a window has the command in its menu and among its buttons.
bool BrowseOffers(std::uint32_t options, BrowseMode mode, CommandId id);
