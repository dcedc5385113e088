#pragma once

/// The group box that holds the option window.
inline constexpr int FUNCTION_OPTIONS_BOX_ID = 5322;

/// The dialog resources of the option windows.
enum OptionsWindowId : int {
    GENERAL_OPTIONS_ID = 5350,
    PRINT_REPORT_OPTIONS_ID = 5351,
    PRINT_WINDOW_OPTIONS_ID = 5352,
    DESIGN_VIEW_OPTIONS_ID = 5353,
    SUB_VIEW_OPTIONS_ID = 5354,
    BROWSE_VIEWS_OPTIONS_ID = 5355,
    REFRESH_LIST_OPTIONS_ID = 5356,
    DESIGN_REPORT_OPTIONS_ID = 5357,
    VIEW_ITEM_OPTIONS_ID = 5358,
    REMINDERS_OPTIONS_ID = 5359,
};

/// Their controls. A label's id is one less than its control's.
enum OptionControlId : int {
    OPTION_SECOND_CHOICE = 5362,
    OPTION_FIRST_CHOICE = 5363,
    OPTION_COMMAND = 5365,
    OPTION_VIEW = 5367,
    OPTION_PRINT_TYPE = 5367,
    OPTION_TYPE = 5369,
    OPTION_REC_NUM = 5371,
    OPTION_FIELD = 5373,
    OPTION_REPORT = 5375,
    OPTION_PRINT_FLAG = 5376,
    OPTION_SINGLE_RECORD = 5377,
    OPTION_ONLY_IF_DUE = 5378,
    OPTION_START_THREAD = 5379,
};
