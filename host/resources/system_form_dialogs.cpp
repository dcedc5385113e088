/*
 * Describes the forms in which the program's own records are edited: definitions, fields, indexes,
 * links, views, controls, folders, icons and users. Each row gives the control's id, the label's
 * id and the text, and a list row may add a button. Four functions group the forms by topic and
 * pass them through AddForm, and AddSystemFormResources calls these in turn.
 */
#include "host/resources/resources.h"
#include "zebitems/ui/system_forms/system_forms.h"
#include "zebprog/ui/resources.h"

// The menu bar has Alt with R, G, J, W and H, so no label here takes those letters.

namespace {

// Gives no buttons for the dialog as a whole; those on the forms belong to single rows. The rows
// are taken by value and moved on, so they are not copied again here.
void AddForm(SystemFormId id, const ZEBString& title, std::vector<DialogRow> rows) {
    AddDialog({.id = id, .title = title, .rows = std::move(rows)});
}

// Each list passes its own id, so a press tells which list is meant. The button takes Alt+A, so a
// form that has one must not use A in a label; the forms with an A label, Control and Icon, have
// no such button.
std::vector<DialogButton> AddNew(CommandId id) {
    return {{id, "&Add New"}};
}

void AddDefinitionForms() {
    // Both definition forms use these rows, so the same ids stand for the same fields in each.
    const DialogRow name{5123, 5122, "&Name"};
    const DialogRow iconFile{5127, 5126, "&Icon file"};
    const DialogRow dataString{5133, 5132, "&Data string"};
    const DialogRow fields{5129, 5128, "Fie&lds", AddNew(5130)};
    AddForm(ITEM_DEF_FORM_ID, "Definition",
            {name, iconFile, dataString, {5125, 5124, "&View number"}, {5135, 5134, "E&xtra value"}, fields});
    // Leaves out the extra value and calls the view just View, but keeps the ids 5125 and 5124 of
    // the form above.
    AddForm(DESIGN_ITEM_DEF_FORM_ID, "Definition",
            {name, iconFile, dataString, {5125, 5124, "&View"}, fields});
    AddForm(FIELD_DEF_FORM_ID, "Field",
            {
                {5162, 5161, "&Type"},
                {5164, 5163, "&Name"},
                {5168, 5167, "Sett&ing"},
                {5170, 5169, "S&ub-record type"},
                {5166, 5165, "S&pecial role"},
                {5171, 0, "&Marked for deletion"},
            });
    // The single row is text with 0 for both ids, so there is no control to fill or read.
    AddForm(RESERVED_FORM_ID, "Reserved Record",
            {{0, 0, "This record only keeps its number free for the program. It has nothing to edit."}});
    AddForm(INDEX_FORM_ID, "Index",
            {
                {5452, 5451, "&Name"},
                {5454, 5453, "Record &type"},
                {5456, 5455, "&Key fields", AddNew(5457)},
                {5458, 0, "&Quick list"},
            });
    AddForm(INDEX_FIELD_FORM_ID, "Key Field", {{5462, 5461, "Fie&ld"}});
    AddForm(LINK_FORM_ID, "Link", {{5486, 5485, "&Linked record number"}});
}

void AddViewForms() {
    AddForm(ITEM_VIEW_FORM_ID, "View",
            {
                {5142, 5141, "&Name"},
                {5149, 5148, "W&idth"},
                {5151, 5150, "Heigh&t"},
                {5144, 5143, "&Definition number"},
                {5158, 5157, "O&ptions"},
                {5145, 5146, "Contro&ls", AddNew(5147)},
            });
    // The ids follow no fixed step: X is 5210 with label 5206, and Y is 5207 with label 5208. Both
    // must be written out and cannot be worked out from each other. Height, Text, Option and Font
    // have no Alt letter; those of the other rows all differ, so check them before adding one.
    AddForm(CONTROL_DEF_FORM_ID, "Control",
            {
                {5201, 5200, "&Type"},
                {5203, 5202, "&Name"},
                {5210, 5206, "&X"},
                {5207, 5208, "&Y"},
                {5211, 5209, "W&idth"},
                {5213, 5212, "Height"},
                {5205, 5204, "Field nu&mber"},
                {5215, 5214, "Text"},
                {5217, 5216, "&List source"},
                {5219, 5218, "Lin&ked type"},
                {5221, 5220, "Option"},
                {5223, 5222, "S&pecial role"},
                {5539, 5540, "Extra text &1"},
                {5257, 5255, "Extra text &2"},
                {5258, 5256, "Font"},
                {5264, 5259, "Point si&ze"},
                {5225, 5224, "Extr&a name"},
            });
    AddForm(VALUE_FORM_ID, "Value", {{5262, 5261, "&Text"}, {5263, 0, "&Default value"}});
    AddForm(FIELD_COLUMN_FORM_ID, "Column",
            {{5444, 5443, "Hea&ding"}, {5446, 5445, "Fie&ld"}, {5442, 5441, "W&idth"}});
}

void AddFolderForms() {
    AddForm(FOLDER_FORM_ID, "Folder",
            {
                {5310, 5308, "&X"},
                {5311, 5309, "&Y"},
                {5292, 5291, "Wi&dth"},
                {5294, 5293, "Heigh&t"},
                {5296, 5295, "&Icons", AddNew(5297)},
            });
    // The rows from Function to View number, with the two extra values, describe what the icon
    // starts; those above them describe how it looks and where it lies.
    AddForm(FOLDER_ICON_FORM_ID, "Icon",
            {
                {5285, 5284, "&Name"},
                {5313, 5312, "&X"},
                {5315, 5314, "&Y"},
                {5317, 5316, "&Icon number"},
                {5319, 5318, "Icon fl&ags"},
                {5281, 5280, "Icon fi&le"},
                {5283, 5282, "F&unction"},
                {5275, 5274, "Record &type"},
                {5273, 5272, "Comman&d"},
                {5277, 5276, "Record nu&mber"},
                {5287, 5286, "&View number"},
                {5289, 5322, "Function flags"},
                {5299, 5298, "Extra value &1"},
                {5324, 5323, "Extra value &2"},
            });
}

// The three forms follow the nesting of the data: a user has folder layouts, a layout has icon
// positions, and each position has an icon id with its X and Y.
void AddUserForms() {
    AddForm(
        USER_FORM_ID, "User",
        {{5494, 5493, "&Name"}, {5496, 5495, "&Description"}, {5498, 5497, "Folder &layouts", AddNew(5499)}});
    AddForm(USER_FOLDER_FORM_ID, "Folder Layout",
            {
                {5505, 5504, "Folder &number"},
                {5507, 5506, "&X"},
                {5509, 5508, "&Y"},
                {5512, 5511, "Wi&dth"},
                {5514, 5513, "Heigh&t"},
                {5502, 5501, "&Icon positions", AddNew(5503)},
            });
    AddForm(USER_ICON_FORM_ID, "Icon Position",
            {{5516, 5515, "&Icon id"}, {5518, 5517, "&X"}, {5520, 5519, "&Y"}});
}

}  // namespace

void AddSystemFormResources() {
    AddDefinitionForms();
    AddViewForms();
    AddFolderForms();
    AddUserForms();
}
