// What the Add menu offers for a form.
#include "zebdesign/editor/control_kinds.h"
#include "zebitems/ui/find/search_controls.h"
#include "zebitems/ui/form/control_options.h"
#include "zebitems/ui/select/select_list.h"

namespace {

using Control = AControlDefSubItem;

// Assigns the options as a whole instead of one member. It is the starting function of the plain
// button and the name control, and of both picture kinds through ShowsStandardPicture.
void ShowsLinks(Control& control) {
    control.functionOptions = {showLinksFunction};
}

// The picture's name is kept in the control's text, which is why the two offers that use this
// leave their own text empty.
void ShowsStandardPicture(Control& control) {
    ShowsLinks(control);
    control.text = "default.ico";
}

// The search field's offer gives no field type of its own, so the type of what is typed is set
// here on the control instead.
void TakesText(Control& control) {
    control.linkedType = FIELD_TYPE_STRING;
}

// Builds the whole table in one go. The entries of a heading stand together, and the first eleven
// have an empty heading. FormOffers calls this once and keeps the result.
std::vector<Offer> MakeOffers() {
    // Made a plain number because it stands in the same position of an entry as the LIST_ flags do
    // for lists and combo boxes.
    constexpr int searchAtOnce = ZEBInt(SearchTrigger::atOnce);
    // These four sizes share one position in an entry. Entries that stop before it, such as "Text"
    // and "Fixed Text", get whatever Offer has as its default.
    constexpr int full = 0;
    constexpr int medium = 260;
    constexpr int narrow = 120;
    constexpr int square = 48;
    // Flags common to both select lists. The list of what is found adds LIST_BACKGROUND_LOAD to
    // them, while the list of linked records takes them as they are.
    constexpr int listOptions = LIST_RELOAD_WITH_RECORD | LIST_REFRESH_ROW;
    // Fills the field type's position in entries that have no data type to name but need to give a
    // value further on.
    constexpr FieldType none = FIELD_TYPE_HEADER;
    const ZEBString looks = "Texts and Pictures";
    const ZEBString searching = "For Search and Print Windows";
    const ZEBString more = "More";

    // The values go by position, so an entry that needs a late one must spell out those before it:
    // the button writes 1, 0, 0 merely to reach ShowsLinks. A new member in the middle of Offer
    // would shift them all. The control type does not identify an offer, since
    // CONTROL_TYPE_ITEM_SELECTLIST appears twice and only the control id and options tell the two
    // apart.
    return {
        {{}, "Text", CONTROL_TYPE_ENTRY_FIELD, "Text", FIELD_TYPE_STRING},
        {{}, "Long Text", CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, "Notes", FIELD_TYPE_STRING, full, 3},
        {{}, "Number", CONTROL_TYPE_ENTRY_FIELD, "Number", FIELD_TYPE_NUMBER, narrow},
        {{}, "Amount of Money", CONTROL_TYPE_ENTRY_FIELD, "Amount", FIELD_TYPE_MONEY, narrow},
        {{}, "Date", CONTROL_TYPE_ENTRY_FIELD, "Date", FIELD_TYPE_DATE, narrow},
        {{}, "Time of Day", CONTROL_TYPE_ENTRY_FIELD, "Time", FIELD_TYPE_TIME, narrow},
        {{}, "Check Box", CONTROL_TYPE_CHECKBOX, "Yes or no", FIELD_TYPE_INT, medium},
        {{},
         "Value List",
         CONTROL_TYPE_COMBOBOX,
         "Choice",
         FIELD_TYPE_INT,
         medium,
         1,
         LIST_SOURCE_VALUES_WITH_DEFAULT},
        {{}, "Record Choice", CONTROL_TYPE_DEFINEABLE_COMBOBOX, "Record", FIELD_TYPE_RECNUM, medium},
        {{}, "Sub-Record List", CONTROL_TYPE_SUBITEMLIST, "List", FIELD_TYPE_ARRAY, full, 4},
        {{}, "Button", CONTROL_TYPE_PUSHBUTTON, "Button", none, narrow, 1, 0, 0, ShowsLinks},

        {looks, "Fixed Text", CONTROL_TYPE_TEXT, "Your text"},
        {looks, "Frame", CONTROL_TYPE_GROUPBOX, "Group", none, full, 3},
        {looks, "Picture", CONTROL_TYPE_BITMAP, {}, none, square, 2, 0, 0, ShowsStandardPicture},
        {looks,
         "Picture Button",
         CONTROL_TYPE_GRAPHIC_PUSHBUTTON,
         {},
         none,
         square,
         2,
         0,
         0,
         ShowsStandardPicture},
        {looks, "Display Field", CONTROL_TYPE_DISPLAY_FIELD, "Relates To:", none, full, 1, 0,
         dataStringControlId},

        {searching, "Search Field", CONTROL_TYPE_SEARCH_FIELD, "Search for", none, medium, 1, searchAtOnce, 0,
         TakesText},
        {searching, "Search Value List", CONTROL_TYPE_SEARCH_COMBOBOX, "Search for", none, medium, 1,
         searchAtOnce},
        {searching, "Search Record Choice", CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX, "Search for", none,
         medium, 1, searchAtOnce},
        {searching, "Search Check Box", CONTROL_TYPE_SEARCH_CHECKBOX, "Yes or no", none, medium},
        {searching, "List of What Is Found", CONTROL_TYPE_ITEM_SELECTLIST, "Found", none, full, 6,
         listOptions | LIST_BACKGROUND_LOAD, contentsListControlId},
        {searching, "Print Check Box", CONTROL_TYPE_PRINT_CHECKBOX, "Yes or no", none, medium},

        {more, "List of Linked Records", CONTROL_TYPE_ITEM_SELECTLIST, "Links", none, full, 4, listOptions,
         linkListControlId},
        {more, "List Without a Button", CONTROL_TYPE_LISTBOX, "List", FIELD_TYPE_ARRAY, full, 4},
        {more, "Sub-Record Drop-Down", CONTROL_TYPE_SUBITEM_COMBOBOX, "List", FIELD_TYPE_ARRAY, medium},
        {more, "Radio Button", CONTROL_TYPE_RADIOBUTTON, "Choice", FIELD_TYPE_INT, medium},
        {more, "Radio Button Group", CONTROL_TYPE_RADIOBUTTONGROUP, "Choice", FIELD_TYPE_INT, medium},
        {more, "Person's Name", CONTROL_TYPE_CUSTOM_MLE, "Name", none, medium, 3, 0, 0, ShowsLinks},
    };
}

}  // namespace

std::span<const Offer> FormOffers() {
    // Built on the first call and constant from then on, so the span that is returned, and
    // pointers to its entries, stay valid after the call.
    static const std::vector<Offer> offers = MakeOffers();
    return offers;
}
