// The controls of forms, and the settings that each has.
#include "zebdesign/editor/list_editors.h"
#include "zebdesign/editor/settings.h"
#include "zebitems/ui/calendar/new_rec_defaults.h"
#include "zebitems/ui/find/search_controls.h"
#include "zebitems/ui/form/control_options.h"
#include "zebitems/ui/select/select_list.h"

namespace {

using Control = AControlDefSubItem;

// Turns a function that makes an editor widget into a Setting. Label and function are copied into
// it, because it is stored in the table of kinds and runs only when a control of that kind is
// shown.
Setting ListEditor(const ZEBString& label, QWidget* (*make)(Control&, std::function<void()>)) {
    return [=](const Editing& editing) {
        // The editor changes the control directly, without a setter of the pane, so it gets a
        // callback with which to report each change.
        editing.pane.addRow(label, make(editing.control, [&pane = editing.pane] { pane.noteChange(); }));
    };
}

void ListedType(const Editing& editing) {
    // A reference to the control's own member. The setter captures it and so stays valid after
    // this function returns, but only as long as the control exists, which is why the window
    // clears the rows before it removes a control.
    ZEBInt& type = editing.control.linkedType;
    AddTypeChoice(editing.pane, "Lists", type.asRecNum(), [&type](int chosen) { type = chosen; });
}

/// A picture of the program's own gives way once a file is named.
void PictureFile(const Editing& editing) {
    Control& control = editing.control;
    // Every edit of the file resets linkedType to 0, even one that empties the name, so clearing
    // the file does not bring the earlier picture back.
    editing.pane.addText("Picture file", control.text, [&control](const ZEBString& file) {
        control.text = file;
        control.linkedType = 0;
    });
}

void AltKey(const Editing& editing) {
    NamedValues keys{{"<None>", 0}};
    // The stored value is the character code of the letter, so Alt+A is 65 and Alt+Z is 90, while
    // 0 stands for no key.
    for (char key = 'A'; key <= 'Z'; ++key) keys.push_back({ZEBString("Alt+") + key, key});
    // Choice only builds a Setting; the second pair of parentheses runs it at once for this
    // control. That lets the list of keys be made here and not in the table.
    Choice("Key", &Control::controlOption, Choices(keys))(editing);
}

// Prepends "Nothing" as 0, so callers list just the real sources. The choice is kept in
// controlOption, which other settings here use for an Alt key, a search trigger or a type, so a
// kind can have only one of them.
Setting StartsWith(NamedValues sources) {
    sources.insert(sources.begin(), {"Nothing", 0});
    return Choice("Starts with", &Control::controlOption, Choices(std::move(sources)));
}

// Each kind names the member that holds its trigger: the search check box uses controlOption, the
// other search kinds use listSource. Extra entries follow the three common ones, so those keep
// their places in every list.
Setting SearchesWhen(NumberMember member, NamedValues more = {}) {
    more.insert(more.begin(), {{"When asked to", ZEBInt(SearchTrigger::never)},
                               {"At once", ZEBInt(SearchTrigger::atOnce)},
                               {"When the form changes", ZEBInt(SearchTrigger::throughForm)}});
    return Choice("Searches when", member, Choices(std::move(more)));
}

// Only dates and times are offered a start value of now. The type may change while the control is
// selected, and the "Holds" choice is marked Affects::others for such dependent rows.
bool HoldsDateOrTime(const Control& control) {
    return control.boundType == FIELD_TYPE_DATE || control.boundType == FIELD_TYPE_TIME;
}
// The other sources supply their own entries, so the editor for values appears only with these
// two. The "Lists" choice that decides it is marked Affects::others.
bool ListsValues(const Control& control) {
    return control.listSource == LIST_SOURCE_VALUES || control.listSource == LIST_SOURCE_VALUES_WITH_DEFAULT;
}
// The editor of what each line shows picks from the fields of the sub-record type, so it waits
// until one has been chosen.
bool HasSubRecordType(const Control& control) {
    return control.boundSetting2 != 0;
}
// Two rows of the display field apply only to this special control; for it linkedType and
// controlOption both hold record types.
bool ShowsRelation(const Control& control) {
    return control.specialControlId == dataStringControlId;
}
// Here listSource is tested as a set of flags, whereas for a value list it holds a single choice.
// A check box that marks the default sub-record has no use for the bit, the inversion or a start
// value, so those rows are hidden.
bool IsPlainCheckBox(const Control& control) {
    return !(control.listSource & CHECK_BOX_DEFAULT_SUB_ITEM);
}

// Builds the table that the rest of the editor reads through KindOf. The field types of a kind
// decide which fields Design::fieldsFor offers and which types "Holds" lists, so widening one of
// the lists below changes both.
std::vector<ControlKind> MakeKinds() {
    // Shared by the check box and both radio kinds, which store whole numbers.
    const std::vector<FieldType> integers{FIELD_TYPE_INT};
    const std::vector<FieldType> arrays{FIELD_TYPE_ARRAY};
    // A choice may be stored as its number, its text, or the number of a record or sub-record.
    const std::vector<FieldType> choices{FIELD_TYPE_INT, FIELD_TYPE_STRING, FIELD_TYPE_RECNUM,
                                         FIELD_TYPE_SUBRECNUM};
    // The same nine types that PlainFieldTypes names, so an entry field offers that whole list
    // under "Holds". A type added only here would be accepted for binding but could not be picked
    // there.
    const std::vector<FieldType> plain{FIELD_TYPE_STRING,   FIELD_TYPE_NUMBER, FIELD_TYPE_INT,
                                       FIELD_TYPE_MONEY,    FIELD_TYPE_DATE,   FIELD_TYPE_TIME,
                                       FIELD_TYPE_DURATION, FIELD_TYPE_RECNUM, FIELD_TYPE_SUBRECNUM};
    // Settings that several kinds use are built once and copied into each entry, so their wording
    // and behaviour stay the same wherever they appear.
    const Setting field = BoundFieldSetting;
    const Setting role = RoleSetting;
    const Setting inverted = Option("Checked stands for no", CHECK_BOX_INVERTED);
    // extraName is the button's text for a person's name and a sub-record list. The display field
    // uses the same member for its heading, so a member's meaning depends on the kind.
    const Setting buttonText = Text("Button's text", &Control::extraName);
    // This and the next option belong to both kinds of button, the one with text and the one with
    // a picture.
    const Setting leavesFocus = Option("Does not take the focus back", BUTTON_LEAVES_FOCUS);
    const Setting searchesAgain = Option("The form searches as it changes", BUTTON_SEARCH_ON_CHANGE);
    // The check box offers the same DEFAULT_FROM_PARENT under a wording of its own, so a change to
    // what the value does affects both.
    const NamedValue fromParent{"The value on the form before", DEFAULT_FROM_PARENT};

    // An entry gives the control type, the name shown to the user, the place of the caption, the
    // field types it can be bound to and its settings. Empty field types mean that no field suits
    // the kind, as with buttons, pictures and the search controls, which carry a search condition
    // instead. A setting wrapped in When depends on the control's present state, so a new one
    // needs the setting that decides it to be marked Affects::others, as "Lists" is. Frames and
    // sections have a caption and no settings of their own.
    return {
        {CONTROL_TYPE_TEXT, "Fixed text", Caption::own, {}, {FontSetting, role}},
        {CONTROL_TYPE_ENTRY_FIELD,
         "Entry field",
         Caption::labelOrOwn,
         plain,
         {field,
          When(HoldsDateOrTime, StartsWith({{"Today, or now", DEFAULT_NOW},
                                            fromParent,
                                            {"That value, or else now", DEFAULT_FROM_PARENT_OR_NOW}})),
          role}},
        {CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD,
         "Long text",
         Caption::label,
         {FIELD_TYPE_STRING},
         {field, Option("Long lines are not wrapped", MULTI_LINE_NO_WRAP),
          Option("The Tab key types a tab", MULTI_LINE_ACCEPTS_TAB), role}},
        {CONTROL_TYPE_CUSTOM_MLE, "Person's name", Caption::above, {}, {buttonText, FunctionSetting, role}},
        {CONTROL_TYPE_LISTBOX, "List without a button", Caption::above, arrays, {field, role}},
        {CONTROL_TYPE_COMBOBOX,
         "Value list",
         Caption::label,
         choices,
         {When(ListsValues, ListEditor("Values", MakeValueListEditor)), field,
          Choice("Lists", &Control::listSource,
                 Choices({{"Its values", LIST_SOURCE_VALUES_WITH_DEFAULT},
                          {"Its values, none selected", LIST_SOURCE_VALUES},
                          {"The printers", LIST_SOURCE_PRINTERS},
                          {"The envelope reports", LIST_SOURCE_ENVELOPE_REPORTS},
                          {"The label reports", LIST_SOURCE_LABEL_REPORTS},
                          {"The record types", LIST_SOURCE_ITEM_TYPES},
                          {"Types, for a list of fields", LIST_SOURCE_TYPES_WITH_FIELDS}}),
                 Affects::others),
          role}},
        {CONTROL_TYPE_CHECKBOX,
         "Check box",
         Caption::own,
         integers,
         {field, When(IsPlainCheckBox, BitSetting), When(IsPlainCheckBox, inverted),
          When(IsPlainCheckBox,
               StartsWith({{"A check", DEFAULT_CHECKED}, {"A check in the calendar", DEFAULT_FROM_PARENT}})),
          Option("Makes its sub-record the default", CHECK_BOX_DEFAULT_SUB_ITEM, Affects::others), role}},
        {CONTROL_TYPE_RADIOBUTTON, "Radio button", Caption::own, integers, {field, role}},
        {CONTROL_TYPE_RADIOBUTTONGROUP, "Radio button group", Caption::own, integers, {field, role}},
        {CONTROL_TYPE_PUSHBUTTON,
         "Button",
         Caption::own,
         {},
         {FunctionSetting, leavesFocus, searchesAgain, role}},
        {CONTROL_TYPE_GROUPBOX, "Frame", Caption::own},
        {CONTROL_TYPE_SUBITEMLIST,
         "Sub-record list",
         Caption::above,
         arrays,
         {field, When(HasSubRecordType, ListEditor("Each line shows", MakeListedFieldsEditor)), buttonText,
          role}},
        {CONTROL_TYPE_SUBITEM_COMBOBOX, "Sub-record drop-down", Caption::label, arrays, {field, role}, true},
        {CONTROL_TYPE_DEFINEABLE_COMBOBOX,
         "Record choice",
         Caption::label,
         choices,
         {ListedType, field, StartsWith({fromParent}),
          Option("Has no Add New button", ITEM_COMBO_NO_ADD_BUTTON),
          Option("Any text may be typed", ITEM_COMBO_FREE_TEXT), Option("Offers <Any>", ITEM_COMBO_ANY_ENTRY),
          role},
         true},
        {CONTROL_TYPE_ITEM_SELECTLIST,
         "Record list",
         Caption::none,
         {},
         {Choice("Shows", &Control::specialControlId,
                 Choices({{"All records of the type", 0},
                          {"The linked records", linkListControlId},
                          {"What the search controls find", contentsListControlId},
                          {"The results of a search", searchResultsControlId},
                          {"The records by folder", contentsControlId},
                          {"A day's events", dayEventListControlId},
                          {"A business's addresses", businessAddressListControlId},
                          {"A type's views", viewListControlId}})),
          Choice("Type", &Control::linkedType, Types("<Any Type>")),
          Choice("Sub-records", &Control::controlOption, UserTypes("<None>")),
          ListEditor("Columns", MakeColumnListEditor),
          Option("Loads whenever a record is shown", LIST_RELOAD_WITH_RECORD),
          Option("Loads in the background", LIST_BACKGROUND_LOAD),
          Option("Lists the form's advanced search", LIST_ADVANCED_SEARCH),
          Option("An opened row can step to the next", LIST_BROWSE_SEARCH),
          Option("A row follows changes to its record", LIST_REFRESH_ROW)}},
        {CONTROL_TYPE_DISPLAY_FIELD,
         "Display field",
         Caption::own,
         {},
         {Text("Heading", &Control::extraName), role,
          When(ShowsRelation, Choice("Names the linked", &Control::linkedType, UserTypes("<None>"))),
          When(ShowsRelation, Choice("Or else the", &Control::controlOption, UserTypes("<None>"))),
          FontSetting}},
        {CONTROL_TYPE_GRAPHIC_PUSHBUTTON,
         "Picture button",
         Caption::none,
         {},
         {PictureFile, FunctionSetting, AltKey, leavesFocus, searchesAgain, role}},
        {CONTROL_TYPE_BITMAP, "Picture", Caption::none, {}, {PictureFile}},
        {CONTROL_TYPE_SEARCH_FIELD,
         "Search field",
         Caption::labelOrOwn,
         {},
         {SearchConditionSetting, Choice("Takes", &Control::linkedType, Choices(PlainFieldTypes())),
          SearchesWhen(&Control::listSource), role}},
        {CONTROL_TYPE_SEARCH_COMBOBOX,
         "Search value list",
         Caption::label,
         {},
         {SearchConditionSetting, ListEditor("Values", MakeValueListEditor),
          SearchesWhen(&Control::listSource), role}},
        {CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX,
         "Search record choice",
         Caption::label,
         {},
         {ListedType, SearchConditionSetting,
          SearchesWhen(&Control::listSource,
                       {{"When asked to; no <Any>", ZEBInt(SearchTrigger::withoutAnyEntry)}}),
          role}},
        {CONTROL_TYPE_SEARCH_CHECKBOX,
         "Search check box",
         Caption::own,
         {},
         {SearchConditionSetting, BitSetting, inverted,
          SearchesWhen(&Control::controlOption,
                       {{"At once, only while checked", ZEBInt(SearchTrigger::whileChecked)}}),
          role}},
        {CONTROL_TYPE_PRINT_CHECKBOX, "Print check box", Caption::own, {}, {PrintConditionSetting, inverted}},
        {CONTROL_TYPE_SECTIONBOX, "Section", Caption::own},
    };
}

}  // namespace

// The span views a list that lives until the program ends, so callers may keep it, or references
// to its entries.
std::span<const ControlKind> FormKinds() {
    // Built at the first call and not at program start, so it does not depend on the order in
    // which other files set up their globals. Later calls return the same list, so nothing in it
    // may depend on a particular design or control.
    static const std::vector<ControlKind> kinds = MakeKinds();
    return kinds;
}
