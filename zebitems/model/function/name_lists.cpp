/*
 * Builds the lists of texts and values from which comparisons, item commands, field and control
 * types, special ids and functions are chosen. The comparisons and field types get their texts
 * from ZEBFunctionOptions, while the other lists write each text beside its constant. Item
 * commands and functions go through Sorted() and come out by text; the rest keep the order of the
 * code, so moving a line there moves a choice. Each call builds a new list, which the caller may
 * change freely. None of them holds a leading entry such as "<None>".
 */
#include "zebitems/model/function/name_lists.h"

#include <algorithm>

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/search/field_match.h"
#include "zebitems/model/view/control_ids.h"
#include "zebprog/core/fetch.h"

namespace {

// Works on its own copy of the list, so a caller's list stays as it was unless it is moved in.
// Returning the parameter moves it out again without copying the entries.
NamedValues Sorted(NamedValues entries) {
    // Only the texts decide; the values play no part. The test has to be `< 0` and not `<= 0`,
    // because the sort needs an order in which no entry comes before itself. The sort is not
    // stable, so entries whose texts compare equal may come out either way round.
    std::ranges::sort(entries, [](const auto& a, const auto& b) { return CompareText(a.text, b.text) < 0; });
    return entries;
}

/// The commands are numbered so that each kind of field takes the first few.
SearchOp LastCommandFor(FieldType type) {
    // The answer is the upper end of a range that SearchCommandEntries() starts at
    // SearchOp::Equal. Raising it for a case therefore offers every command numbered up to the new
    // end, and a single command in the middle cannot be left out for one type.
    switch (type) {
        case FIELD_TYPE_RECNUM:
        // The range begins and ends at Equal, so these fields get a list of one entry.
        case FIELD_TYPE_SUBRECNUM: return SearchOp::Equal;
        case FIELD_TYPE_INT:
        case FIELD_TYPE_DATE:
        case FIELD_TYPE_MONEY:
        case FIELD_TYPE_TIME:
        case FIELD_TYPE_NUMBER:
        // Numbers, amounts, dates and times can be compared by size, so their range goes on to
        // LessOrEqual. Contains is numbered beyond that and is not offered for them.
        case FIELD_TYPE_DURATION: return SearchOp::LessOrEqual;
        // Takes in FIELD_TYPE_STRING, FIELD_TYPE_ARRAY and any value without a case of its own, so
        // a new field type gets the range up to Contains until it is given a case above.
        default: return SearchOp::Contains;
    }
}

}  // namespace

// The entries come in the order of their numbers, so a shorter list is the beginning of a longer
// one. FIELD_TYPE_SUBRECNUM gives Equal alone, FIELD_TYPE_DATE gives Equal through LessOrEqual,
// and FIELD_TYPE_STRING goes on from there to Contains.
NamedValues SearchCommandEntries(FieldType fieldType) {
    NamedValues entries;
    // Counts through plain integers with both ends included. The values of SearchOp in between
    // must leave no gap, since a number without a command would still get an entry.
    for (int op = ZEBInt(SearchOp::Equal); op <= ZEBInt(LastCommandFor(fieldType)); ++op)
        entries.push_back({ZEBFunctionOptions::searchCommandAsString(op), op});
    return entries;
}

NamedValues CommandEntries() {
    // The order written here is the natural one, but it does not survive the sort: by the
    // alphabet, "First or New" follows "First", and "Prev" comes last.
    return Sorted({
        {"First", firstItem},
        {"Prev", prevItem},
        {"Next", nextItem},
        {"Last", lastItem},
        {"New", newItem},
        {"First or New", firstOrNewItem},
        {"Last or New", lastOrNewItem},
    });
}

NamedValues FieldTypeEntries() {
    NamedValues entries;
    // The types are listed one by one and not counted through, so their numbers may have gaps and
    // the order is free to choose. A new field type appears only once it is added here.
    for (const FieldType type :
         {FIELD_TYPE_INT, FIELD_TYPE_STRING, FIELD_TYPE_DATE, FIELD_TYPE_TIME, FIELD_TYPE_MONEY,
          FIELD_TYPE_NUMBER, FIELD_TYPE_DURATION, FIELD_TYPE_RECNUM, FIELD_TYPE_SUBRECNUM, FIELD_TYPE_ARRAY})
        entries.push_back({ZEBFunctionOptions::getFieldTypeName(type), type});
    return entries;
}

NamedValues ControlTypeEntries() {
    // The value is what identifies a control type; the text is only what is shown and need not
    // match the constant, as "Section" for CONTROL_TYPE_SECTIONBOX shows. A text can be reworded
    // without changing the value that goes with it.
    return {
        {"Text Field", CONTROL_TYPE_TEXT},
        {"Entry Field", CONTROL_TYPE_ENTRY_FIELD},
        {"MultiLine Entry Field", CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD},
        {"Check Box", CONTROL_TYPE_CHECKBOX},
        {"Radio Button", CONTROL_TYPE_RADIOBUTTON},
        {"Radio Button Group", CONTROL_TYPE_RADIOBUTTONGROUP},
        {"Push Button", CONTROL_TYPE_PUSHBUTTON},
        {"Graphic Push Button", CONTROL_TYPE_GRAPHIC_PUSHBUTTON},
        {"List Box", CONTROL_TYPE_LISTBOX},
        {"ComboBox", CONTROL_TYPE_COMBOBOX},
        {"SubItem List", CONTROL_TYPE_SUBITEMLIST},
        {"Defineable ComboBox", CONTROL_TYPE_DEFINEABLE_COMBOBOX},
        {"Group Box", CONTROL_TYPE_GROUPBOX},
        {"Bitmap", CONTROL_TYPE_BITMAP},
        {"Custom MLE", CONTROL_TYPE_CUSTOM_MLE},
        {"Subitem Combobox", CONTROL_TYPE_SUBITEM_COMBOBOX},
        {"Select List", CONTROL_TYPE_ITEM_SELECTLIST},
        {"Display Field", CONTROL_TYPE_DISPLAY_FIELD},
        {"Section", CONTROL_TYPE_SECTIONBOX},
        {"Search Field", CONTROL_TYPE_SEARCH_FIELD},
        {"Search ComboBox", CONTROL_TYPE_SEARCH_COMBOBOX},
        {"Search Defineable ComboBox", CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX},
        {"Search Check Box", CONTROL_TYPE_SEARCH_CHECKBOX},
        {"Print Check Box", CONTROL_TYPE_PRINT_CHECKBOX},
    };
}

NamedValues SpecialControlIdEntries() {
    // Several texts, such as "Duration" and "Record Number", also occur in
    // SpecialFieldIdEntries(), but with the constant of a field. A text therefore says which id is
    // meant only together with the list it came from.
    return {
        {"Link List", linkListControlId},
        {"Contents", contentsControlId},
        {"Contents List", contentsListControlId},
        {"Type List", typeListControlId},
        {"View List", viewListControlId},
        {"Start Time", startTimeControlId},
        {"End Time", endTimeControlId},
        {"Person", personControlId},
        {"Duration", durationControlId},
        {"Record Number", recNumControlId},
        {"Output Device", outputDeviceControlId},
        {"Any Text", anyTextControlId},
        {"Phone Dial", phoneDialControlId},
        {"File Execute", fileExecuteControlId},
        {"Search Condition", searchConditionControlId},
        {"Report List", reportListControlId},
        {"Address", addressControlId},
        {"City", cityControlId},
        {"State", stateControlId},
        {"Zip", zipControlId},
        {"Number Across", firstAcrossControlId},
        {"Number Down", firstDownControlId},
        {"Field Name", fieldNameControlId},
        {"Search Value", searchValueControlId},
        {"Search Results", searchResultsControlId},
        {"Data String", dataStringControlId},
        {"Country", countryControlId},
        {"File Data", fileDataControlId},
        {"Date", dateControlId},
        {"Completed", completedControlId},
        {"Frequency", frequencyControlId},
        {"Add Contact Name", addContactNameControlId},
        {"Add Business Name", addBusinessNameControlId},
        {"Add Department", addDepartmentControlId},
        {"Add Job Title", addJobTitleControlId},
        {"Address Text", addressTextControlId},
        {"Address Display", addressDisplayControlId},
        {"Phone Display", phoneDisplayControlId},
        {"Name", nameControlId},
        {"Current Date", curDateControlId},
        {"Current Time", curTimeControlId},
        {"Current Page Number", curPageNumberControlId},
        {"Loading Info", loadingInfoControlId},
        {"Advanced Search", advancedSearchControlId},
        {"Day Event List", dayEventListControlId},
        {"Calendar Date", calendarDateControlId},
        {"Calendar Person", calendarPersonControlId},
        {"Start Date", startDateControlId},
        {"End Date", endDateControlId},
        {"Print Reminders", printRemindersControlId},
        {"Show On Calendar", showOnCalendarControlId},
        {"Show Reminders", showRemindersControlId},
    };
}

NamedValues SpecialFieldIdEntries() {
    // These pair with field ids, so an entry copied from SpecialControlIdEntries() needs its
    // constant changed too: "City" is cityFieldId here and cityControlId there.
    return {
        {"Icon Text", iconTextFieldId},
        {"Business Name", businessNameFieldId},
        {"Title", titleFieldId},
        {"First Name", firstNameFieldId},
        {"Middle Name", middleNameFieldId},
        {"Last Name", lastNameFieldId},
        {"Suffix", suffixFieldId},
        {"Job Title", jobTitleFieldId},
        {"Item Type", itemTypeFieldId},
        {"Any Text", anyTextFieldId},
        {"Search Results", searchResultsFieldId},
        {"Linked Record Number", linkedRecNumFieldId},
        {"Record Number", recNumFieldId},
        {"Field Name", fieldNameFieldId},
        {"Department", departmentFieldId},
        {"Address Type", addressTypeFieldId},
        {"Address", addressFieldId},
        {"City", cityFieldId},
        {"State", stateFieldId},
        {"Zip Code", zipCodeFieldId},
        {"Start Time", startTimeFieldId},
        {"End Time", endTimeFieldId},
        {"Duration", durationFieldId},
        {"Search Value", searchValueFieldId},
        {"Country", countryFieldId},
        {"File Execute", fileExecuteFieldId},
        {"Type", typeFieldId},
        {"Completed", completedFieldId},
        {"Date", dateFieldId},
        {"Time", timeFieldId},
        {"Frequency", frequencyFieldId},
        {"Person", personFieldId},
        {"Note", noteFieldId},
        {"Address Options", addressOptionsFieldId},
    };
}

NamedValues FunctionEntries(bool withFormFunctions) {
    // The order here does not matter, because the whole list is sorted at the end. Some texts
    // differ from their constants: "Show Template Folder" runs showNewItemFolderFunction.
    NamedValues entries = {
        {"View Item", viewItemFunction},
        {"Browse Items", browseItemsFunction},
        {"Internal Command", internalCommandFunction},
        {"Find Item", findItemFunction},
        {"Find Item From Template", findItemFromTemplateFunction},
        {"Show Dialog", showDialogFunction},
        {"Browse Views (Design Mode)", browseViewsFunction},
        {"Design View", designViewFunction},
        {"Print Report", printReportFunction},
        {"Browse Reports (Design Mode)", designReportsFunction},
        {"Design Report", designReportFunction},
        {"Show Print Window", showPrintWindowFunction},
        {"Set Job Properties", setJobPropertiesFunction},
        {"AutoDialer", autoDialerFunction},
        {"File Launcher", fileLauncherFunction},
        {"Refresh List", refreshListFunction},
        {"Add Link To New Record", addLinkToNewRecFunction},
        {"Add Link To Existing Record", addLinkToExistingRecFunction},
        {"Browse Links (Maintenance Mode)", browseLinksInMaintModeFunction},
        {"Show Links", showLinksFunction},
        {"Show Template Folder", showNewItemFolderFunction},
        {"Show Find Folder", showFindFolderFunction},
        {"Show Reports Folder", showReportsFolderFunction},
        {"Show Link Details", showLinkDetailsFunction},
        {"Set Advanced Search", setAdvancedSearchFunction},
        {"Browse Definitions (Design Mode)", browseDefinitionsInDesignModeFunction},
        {"Design Definition", designDefinitionFunction},
        {"Copy Address To Clipboard", copyAddressToClipboardFunction},
        {"Show Calendar", showCalendarFunction},
        {"Show Reminders", showRemindersFunction},
        {"Stop Showing Reminders", stopShowingRemindersFunction},
        {"Show Event Details", showEventDetailsFunction},
    };
    // The two extra functions must be added before the sort, so that they land among the others
    // and not at the end. By the alphabet, "Add SubRec" then comes just before "AutoDialer", and
    // "Show SubWindow" just before "Show Template Folder".
    if (withFormFunctions) {
        entries.push_back({"Show SubWindow", showSubViewFunction});
        entries.push_back({"Add SubRec", addSubRecFunction});
    }
    // Sorted() takes its list by value, so the move spares a copy of all the entries. Nothing may
    // use `entries` after this.
    return Sorted(std::move(entries));
}

NamedValues DataStringEntries() {
    // Not sorted, so related choices stay together: first those by field position, then those for
    // a kind of record, then single phones and addresses. In the "Using Fields" texts the digits
    // follow the constant in the same order, so "Using Fields 1,3,4, and 2" belongs to the one
    // ending in 1342 and must not be tidied to 1,2,3,4. None of these functions is offered by
    // FunctionEntries(), so one added here does not show up there.
    return {
        {"From First Field", makeDataStringFromFirstFieldFunction},
        {"From Second Field", makeDataStringFromSecondFieldFunction},
        {"From Third Field", makeDataStringFromThirdFieldFunction},
        {"From Fourth Field", makeDataStringFromFourthFieldFunction},
        {"From Fifth Field", makeDataStringFromFifthFieldFunction},
        {"From Sixth Field", makeDataStringFromSixthFieldFunction},
        {"From First Two Fields", makeDataStringFromFirstTwoFieldsFunction},
        {"From First Three Fields", makeDataStringFromFirstThreeFieldsFunction},
        {"From First Four Fields", makeDataStringFromFirstFourFieldsFunction},
        {"From First Five Fields", makeDataStringFromFirstFiveFieldsFunction},
        {"From First Six Fields", makeDataStringFromFirstSixFieldsFunction},
        {"Using Fields 1,2,3,4, and 7", makeDataStringUsingFields12347Function},
        {"Using Fields 1,2,3,5, and 6", makeDataStringUsingFields12356Function},
        {"Using Fields 1,2,3,5,6, and 7", makeDataStringUsingFields123567Function},
        {"Using Fields 1,2,3,6, and 8", makeDataStringUsingFields12368Function},
        {"Using Fields 1 and 3", makeDataStringUsingFields13Function},
        {"Using Fields 1,3,4, and 2", makeDataStringUsingFields1342Function},
        {"Using Fields 5,1,2,3, and 4", makeDataStringUsingFields51234Function},
        {"For Action", makeDataStringForActionFunction},
        {"For Individual", makeDataStringForIndividualFunction},
        {"For Address", makeDataStringForAddressFunction},
        {"For Phone", makeDataStringForPhoneFunction},
        {"For Event Details & Link", makeDataStringForEventDetailsFunction},
        {"For Event Details Only", makeDataStringUsingEventDetailsOnlyFunction},
        {"For Business Name", makeDataStringBusinessNameFunction},
        {"For Default Phone", makeDataStringDefaultPhoneFunction},
        {"For Work Phone", makeDataStringWorkPhoneFunction},
        {"For Home Phone", makeDataStringHomePhoneFunction},
        {"For Fax-Work Phone", makeDataStringFaxWorkPhoneFunction},
        {"For Fax-Home Phone", makeDataStringFaxHomePhoneFunction},
        {"For Cellular Phone", makeDataStringCellularPhoneFunction},
        {"For Pager Phone", makeDataStringPagerPhoneFunction},
        {"For Vacation Phone", makeDataStringVacationPhoneFunction},
        {"For Modem Phone", makeDataStringModemPhoneFunction},
        {"For School Phone", makeDataStringSchoolPhoneFunction},
        {"For Temp Phone", makeDataStringTempPhoneFunction},
        {"For Other Phone", makeDataStringOtherPhoneFunction},
        {"For Default Address", makeDataStringDefaultAddressFunction},
        {"For Work Address", makeDataStringWorkAddressFunction},
        {"For Home Address", makeDataStringHomeAddressFunction},
        {"For EMail Address", makeDataStringEMailAddressFunction},
        {"For Vacation Address", makeDataStringVacationAddressFunction},
        {"For School Address", makeDataStringSchoolAddressFunction},
        {"For Temp Address", makeDataStringTempAddressFunction},
        {"For Other Address", makeDataStringOtherAddressFunction},
        {"For Code List", makeDataStringCodeListFunction},
    };
}
