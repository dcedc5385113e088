#pragma once

#include <cstdint>

/// Bits of a function's `flags`. Functions give the same bit different meanings. Stored.
enum FunctionFlag : std::int32_t {
    // View Item and Browse Items. Show SubWindow, Add SubRec and Show Dialog take the first as a whole value.
    FUNCTION_LEAVE_FORM_FREE = 0x1,  ///< The new window does not block the calling form.
    FUNCTION_REFRESH_LIST = 0x2,     ///< The form's first select list follows the saves in the new window.
    FUNCTION_ALLOW_NEW = 0x4,        ///< A View Item window offers New and Copy.

    // Find From Template
    FUNCTION_MOVE_CALLER = 0x1,  ///< The find window moves the window of the calling form.

    // Add Link To New Record
    FUNCTION_BROWSE_LINKED = 0x8,  ///< Starts from the records that are linked already, not from a new one.

    // Copy Selected Record
    FUNCTION_ADD_TO_LIST = 0x1,  ///< The copy joins a list of the parent form, instead of filling its fields.

    // Show Reminders
    FUNCTION_ONLY_IF_DUE = 0x1,
    FUNCTION_START_THREAD = 0x2,
};
