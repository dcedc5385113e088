// The dialogs, forms and pop-up menus of lists, stored searches and links.

#include "host/resources/resources.h"
#include "zebitems/model/item/form_ids.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/find/search_item_forms.h"
#include "zebitems/ui/link/link_details_window.h"
#include "zebitems/ui/link/link_window.h"
#include "zebitems/ui/select/rename_heading_window.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/ui/resources.h"

namespace {

void AddListResources() {
    // The heading is renamed through the dialog added below, which holds a single name field.
    AddMenu(SELECT_LIST_MENU_ID,
            {{CMD_RENAME_FOLDER_HEADING, "Re&name Folder..."}, {CMD_RELOAD_LIST, "&Reload List"}});
    // The general delete command appears here as Remove Link; the reload command is the same one
    // as in the list menu above.
    AddMenu(LINK_LIST_MENU_ID, {{CMD_DELETE, "Remove &Link"}, {CMD_RELOAD_LIST, "&Reload List"}});
    AddDialog({RENAME_HEADING_WINDOW_ID,
               "Rename Folder",
               {{HEADING_NAME_FIELD_ID, HEADING_NAME_LABEL_ID, "&Name"}},
               OkCancelButtons()});
}

void AddSearchForms() {
    // Each row gives the control's id, the label's id and the text, then any buttons. The two
    // buttons need different Alt letters, N and E, because both rows are on the form at once.
    AddDialog({.id = SEARCH_ITEM_FORM_ID,
               .rows = {
                   {AND_LIST_ID, 5415, "Must meet &all of", {{ADD_AND_BUTTON_ID, "Add &New..."}}},
                   {OR_LIST_ID, 5419, "And &one or more of", {{ADD_OR_BUTTON_ID, "Add N&ew..."}}},
               }});
    AddDialog({.id = SEARCH_CONDITION_FORM_ID,
               .rows = {
                   {CONDITION_TYPE_ID, 5429, "Item &type"},
                   {CONDITION_FIELD_ID, 5423, "&Field"},
                   {CONDITION_COMMAND_ID, 5425, "&Comparison"},
                   {CONDITION_VALUE_ID, 5427, "&Value"},
               }});
}

void AddLinkResources() {
    // The first row is plain text, so it names no ids. The window keeps the usual CMD_OK and
    // CMD_CANCEL commands and changes only their labels, to Link and Close.
    AddDialog({LINK_WINDOW_ID,
               "Link Existing Record",
               {{.text = "Find and open the record that you want\nto link to, then press Link."}},
               {{CMD_OK, "&Link"}, {CMD_CANCEL, "&Close"}}});
    AddDialog({LINK_DETAILS_WINDOW_ID,
               "Link Details",
               {{RELATIONSHIP_FIELD_ID, RELATIONSHIP_LABEL_ID, "&Relationship"}},
               OkCancelButtons()});
}

}  // namespace

void AddFindingResources() {
    AddListResources();
    AddSearchForms();
    AddLinkResources();
}
