/*
 * Ties pictures and short descriptions to command ids, and the icon file names that records use to
 * icons of the desktop theme. AddPictureResources chooses the theme and then hands over two
 * tables: one keyed by number for commands and other pictures, one keyed by file name. The
 * descriptions repeat shortcuts set in the menus, so the two have to be changed together.
 */
#include "zebprog/ui/pictures.h"

#include "host/resources/resources.h"
#include "zebitems/ui/calendar/calendar_commands.h"
#include "zebprog/ui/resources.h"

namespace {

// Pictures whose ids are not those of the framework's commands.
enum PictureId {
    // These numbers share one table with the command ids, so a new one must differ from both.
    newItemFolderPicture = 5110,
    newFolderInTreePicture = 5113,
    newFolderPicture = 5114,
    // Goes with CMD_SHOW_LINKS, whose description says that there are no links yet; this one is
    // for a record that has some.
    hasLinksPicture = 5137,
};

}  // namespace

void AddPictureResources() {
    // Some names used below, such as view-pim-tasks and knotes, are not in the freedesktop naming
    // standard, so another theme may lack them.
    UseIconTheme("oxygen");
    // Each row is an id, a theme icon name and a description. The pressed ids repeat the row of
    // their plain command. CMD_SHOW_FIND_FOLDER mentions no shortcut: it is Ctrl+F in folder
    // windows but Ctrl+Shift+F in record windows.
    AddPictures({
        {CMD_FIRST, "go-first", "First (Alt+Home)"},
        {CMD_PREV, "go-previous", "Previous (Alt+Left)"},
        {CMD_NEXT, "go-next", "Next (Alt+Right)"},
        {CMD_LAST, "go-last", "Last (Alt+End)"},
        {CMD_GO_TO_RECORD, "go-jump", "Go to a record number"},
        {CMD_NEW, "document-new", "New (Ctrl+N)"},
        {CMD_SAVE, "document-save", "Save (Ctrl+S)"},
        {CMD_COPY, "edit-copy", "Copy to a new record"},
        {CMD_DELETE, "edit-delete", "Delete"},
        {CMD_UNDELETE, "edit-undo", "Undelete"},
        {CMD_FIND, "edit-find", "Find records of this type (Ctrl+F)"},
        {CMD_CATEGORIZE, "folder-bookmark", "Put into a folder"},
        {CMD_CATEGORIZE_PRESSED, "folder-bookmark", "Put into a folder"},
        {CMD_SHOW_LINKS, "insert-link", "Links: there are none yet"},
        {hasLinksPicture, "mail-attachment", "Show this record's links"},
        {CMD_SHOW_FIND_FOLDER, "system-search", "Open the Find folder"},
        {CMD_SHOW_RESULTS, "view-list-details", "Show results"},
        {CMD_FIND_RESULTS, "folder-open", "Put the results into a folder"},
        {CMD_ADVANCED_SEARCH, "view-filter", "Advanced search"},
        {CMD_CLEAR_CONDITIONS, "edit-clear-list", "Clear the conditions"},
        {CMD_PRINT, "document-print", "Print (Ctrl+P)"},
        {CMD_PRINT_PRESSED, "document-print", "Print (Ctrl+P)"},
        {CMD_PREVIEW, "document-print-preview", "Preview"},
        {CMD_PREVIEW_PRESSED, "document-print-preview", "Preview"},
        {CMD_PREV_MONTH, "arrow-left-double", "Previous month"},
        {CMD_PREV_DAY, "arrow-left", "Previous day"},
        {CMD_NEXT_DAY, "arrow-right", "Next day"},
        {CMD_NEXT_MONTH, "arrow-right-double", "Next month"},
        {CMD_POPUP_MENU, "application-menu", "Menu of the selected icon"},
        {CMD_CONTEXT_HELP, "help-contents", "Help (F1)"},
        {CMD_HELP_GENERAL, "help-contents", "Help (F1)"},
        {CMD_HELP_PRODUCT_INFO, "help-about", "Product information"},
        {newItemFolderPicture, "document-new", "Make a new item"},
        {newFolderPicture, "folder-new", "New folder"},
        {newFolderInTreePicture, "folder-new", "New folder"},
        {PICTURE_MONTH_BACK, "go-previous", "Previous month"},
        {PICTURE_MONTH_FORWARD, "go-next", "Next month"},
        {PICTURE_QUIT_CALENDAR, "window-close", "Quit"},
        {PICTURE_MONTH_BACK_LARGE, "go-previous", "Previous month"},
        {PICTURE_MONTH_FORWARD_LARGE, "go-next", "Next month"},
        {PICTURE_QUIT_CALENDAR_LARGE, "window-close", "Quit"},
    });
    // The names on the left are stored in records: the starter data, for one, writes design.ico
    // into its folder icons. Renaming a key here would leave such records without their match,
    // whereas the theme name on the right can change freely.
    AddIconFiles({
        {"default.ico", "text-plain"},
        {"backup.ico", "media-tape"},
        {"browse.ico", "system-search"},
        {"checking.ico", "view-bank-account"},
        {"contacts.ico", "x-office-address-book"},
        {"design.ico", "applications-graphics"},
        {"document.ico", "x-office-document"},
        {"expense.ico", "accessories-calculator"},
        {"filecab.ico", "system-file-manager"},
        {"folder.ico", "folder"},
        {"hours.ico", "chronometer"},
        {"house.ico", "go-home"},
        {"impexp.ico", "document-export"},
        {"library.ico", "accessories-dictionary"},
        {"notes.ico", "knotes"},
        {"options.ico", "preferences-system"},
        {"phonemsg.ico", "internet-telephony"},
        {"property.ico", "package-x-generic"},
        {"recipe.ico", "view-pim-journal"},
        {"schedule.ico", "office-calendar"},
        {"software.ico", "media-optical"},
        {"todo.ico", "view-pim-tasks"},
    });
}
