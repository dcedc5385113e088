/*
 * Builds three submenus shared by the folder and record menu bars: Jump and Window carry an id and
 * start without items, while Help has no id and brings its items and the F1 shortcut.
 */
#include "host/resources/common_menus.h"

MenuItem JumpMenu() {
    return {.id = JUMP_MENU_ID, .text = "&Jump", .isSubmenu = true};
}

MenuItem WindowMenu() {
    return {.id = WINDOW_MENU_ID, .text = "&Window", .isSubmenu = true};
}

MenuItem HelpMenu() {
    return {.text = "&Help",
            .items = {
                {CMD_HELP_GENERAL, "Help for This &Window", "F1"},
                {CMD_HELP_CONTENTS, "&Contents"},
                {CMD_HELP_INDEX, "&Index"},
                {CMD_HELP_KEYS, "&Keys"},
                {CMD_HELP_USING, "&Using Help"},
                {CMD_HELP_TUTORIAL, "&Tutorial"},
                {},
                {CMD_HELP_PRODUCT_INFO, "&Product Information"},
            }};
}
