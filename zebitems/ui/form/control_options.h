#pragma once

#include <cstdint>

// What a control definition's `listSource` holds, by control type. Stored.

/// Where a plain combo box takes its entries from.
enum ComboListSource : std::int32_t {
    LIST_SOURCE_VALUES = 0,
    LIST_SOURCE_PRINTERS = 1,
    LIST_SOURCE_ENVELOPE_REPORTS = 2,
    LIST_SOURCE_LABEL_REPORTS = 3,
    LIST_SOURCE_ITEM_TYPES = 4,
    /// Choosing a type fills the form's field-name combo box.
    LIST_SOURCE_TYPES_WITH_FIELDS = 5,
    /// The value list, with its default entry selected from the start.
    LIST_SOURCE_VALUES_WITH_DEFAULT = 6,
};

enum ItemComboOption : std::int32_t {
    ITEM_COMBO_NO_ADD_BUTTON = 0x1,
    ITEM_COMBO_FREE_TEXT = 0x2,
    ITEM_COMBO_ANY_ENTRY = 0x8,
};

enum MultiLineOption : std::int32_t {
    MULTI_LINE_NO_WRAP = 0x1,
    MULTI_LINE_ACCEPTS_TAB = 0x2,
};

enum CheckBoxOption : std::int32_t {
    CHECK_BOX_DEFAULT_SUB_ITEM = 0x1,
    CHECK_BOX_INVERTED = 0x2,
};

enum ButtonOption : std::int32_t {
    /// The focus stays where the button's function left it.
    BUTTON_LEAVES_FOCUS = 0x1,
    /// The form searches again whenever one of its notifying controls changes.
    BUTTON_SEARCH_ON_CHANGE = 0x2,
};
