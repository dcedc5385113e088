// The names of the system's numeric vocabularies.
#include <algorithm>
#include <span>

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/function/icon_files.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/item/required_items.h"
#include "zebitems/model/search/field_match.h"
#include "zebitems/model/view/control_ids.h"
#include "zebprog/core/check.h"
#include "zebprog/core/fetch.h"

namespace {

// One row of a vocabulary table. NameOf finds the row by its value and returns one of the two
// texts. The rows are constant and point at string literals, so a text is only turned into a
// ZEBString when it is returned.
struct Name {
    // One number type for all the tables, so that constants from different enumerations can be
    // looked up by the same function.
    ZEBInt value;
    // The NAME macro spells this from its first argument without expanding it, so NAME(firstItem,
    // "First") stores "firstItem" beside the value of firstItem. Renaming a constant therefore
    // changes the text returned here too.
    const char* identifier;
    // Stays null in a row written as NAME(constant) alone. A table with such rows has to be read
    // through IdentifierOf, which keeps the display form from reaching the null pointer.
    const char* display = nullptr;
};

// The identifier is the constant's own, so the two cannot drift apart.
#define NAME(constant, ...)              \
    Name {                               \
        constant, #constant, __VA_ARGS__ \
    }

using enum SearchOp;

// The using-declaration for SearchOp above lets the rows name the operators bare, so the
// identifier is "GreaterOrEqual" without the enumeration's name in front. The display text is
// worded to stand between a field and a value, as in "greater than or equal to".
constexpr Name searchCommands[] = {
    NAME(Equal, "equal to"),
    NAME(Greater, "greater than"),
    NAME(Less, "less than"),
    NAME(GreaterOrEqual, "greater than or equal to"),
    NAME(LessOrEqual, "less than or equal to"),
    NAME(StartsWith, "starts with"),
    NAME(Contains, "contains"),
};

// Each row needs its display text, because getCommandName serves both forms. With firstOrNewItem
// the identifier form gives "firstOrNewItem" and the display form "First Or New".
constexpr Name commands[] = {
    NAME(firstItem, "First"),
    NAME(prevItem, "Prev"),
    NAME(nextItem, "Next"),
    NAME(lastItem, "Last"),
    NAME(newItem, "New"),
    NAME(firstOrNewItem, "First Or New"),
    NAME(lastOrNewItem, "Last Or New"),
};

// FIELD_TYPE_PACK_OBJECT displays the same text that getFieldTypeName gives for a value in no row,
// so only the identifier form tells the two apart: one gives the constant's name, the other a
// number. FIELD_TYPE_HEADER has a row of its own and displays as not set, not as unknown.
constexpr Name fieldTypes[] = {
    NAME(FIELD_TYPE_HEADER, "<Not Set>"),      NAME(FIELD_TYPE_INT, "Int"),
    NAME(FIELD_TYPE_STRING, "String"),         NAME(FIELD_TYPE_DATE, "Date"),
    NAME(FIELD_TYPE_MONEY, "Money"),           NAME(FIELD_TYPE_ARRAY, "Array"),
    NAME(FIELD_TYPE_PACK_OBJECT, "<Unknown>"), NAME(FIELD_TYPE_TIME, "Time"),
    NAME(FIELD_TYPE_NUMBER, "Number"),         NAME(FIELD_TYPE_CUSTOM, "Custom"),
    NAME(FIELD_TYPE_DURATION, "Duration"),     NAME(FIELD_TYPE_RECNUM, "Rec Num"),
    NAME(FIELD_TYPE_SUBRECNUM, "SubRec Num"),  NAME(FIELD_TYPE_UINT16, "UInt16"),
    NAME(FIELD_TYPE_UINT8, "UInt8"),
};

// Looked up by value, so the order of the rows does not affect getControlTypeName. A new row needs
// a display text, since that method also serves the display form and would otherwise turn a null
// pointer into a ZEBString.
constexpr Name controlTypes[] = {
    NAME(CONTROL_TYPE_CUSTOM, "Custom Field"),
    NAME(CONTROL_TYPE_TEXT, "Text Field"),
    NAME(CONTROL_TYPE_ENTRY_FIELD, "Entry Field"),
    NAME(CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, "Multi Line Edit"),
    NAME(CONTROL_TYPE_CUSTOM_MLE, "Custom MLE"),
    NAME(CONTROL_TYPE_LISTBOX, "ListBox"),
    NAME(CONTROL_TYPE_COMBOBOX, "ComboBox"),
    NAME(CONTROL_TYPE_CHECKBOX, "CheckBox"),
    NAME(CONTROL_TYPE_RADIOBUTTON, "Radio Button"),
    NAME(CONTROL_TYPE_RADIOBUTTONGROUP, "Radio Button Group"),
    NAME(CONTROL_TYPE_PUSHBUTTON, "Push Button"),
    NAME(CONTROL_TYPE_GROUPBOX, "GroupBox"),
    NAME(CONTROL_TYPE_SUBITEMLIST, "SubItem List"),
    NAME(CONTROL_TYPE_SUBITEM_COMBOBOX, "SubItem ComboBox"),
    NAME(CONTROL_TYPE_DEFINEABLE_COMBOBOX, "Defineable ComboBox"),
    NAME(CONTROL_TYPE_ITEM_SELECTLIST, "Select List"),
    NAME(CONTROL_TYPE_DISPLAY_FIELD, "Display Field"),
    NAME(CONTROL_TYPE_PRINTERCOMBOBOX, "Printer ComboBox"),
    NAME(CONTROL_TYPE_GRAPHIC_PUSHBUTTON, "Graphic Push Button"),
    NAME(CONTROL_TYPE_BITMAP, "Bitmap"),
    NAME(CONTROL_TYPE_SEARCH_FIELD, "Search Field"),
    NAME(CONTROL_TYPE_SEARCH_COMBOBOX, "Search ComboBox"),
    NAME(CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX, "Search Defineable ComboBox"),
    NAME(CONTROL_TYPE_SEARCH_CHECKBOX, "Search CheckBox"),
    NAME(CONTROL_TYPE_PRINT_CHECKBOX, "Print CheckBox"),
    NAME(CONTROL_TYPE_SECTIONBOX, "SectionBox"),
};

// These rows hold identifiers only. An id that has no row still gives a result, its decimal
// number, so a new special control can be used before it is listed but shows up as a bare number
// until then.
constexpr Name specialControlIds[] = {
    NAME(linkListControlId),
    NAME(contentsControlId),
    NAME(contentsListControlId),
    NAME(typeListControlId),
    NAME(viewListControlId),
    NAME(startTimeControlId),
    NAME(endTimeControlId),
    NAME(durationControlId),
    NAME(recNumControlId),
    NAME(outputDeviceControlId),
    NAME(anyTextControlId),
    NAME(phoneDialControlId),
    NAME(fileExecuteControlId),
    NAME(searchConditionControlId),
    NAME(reportListControlId),
    NAME(addressControlId),
    NAME(cityControlId),
    NAME(stateControlId),
    NAME(zipControlId),
    NAME(firstAcrossControlId),
    NAME(firstDownControlId),
    NAME(fieldNameControlId),
    NAME(searchValueControlId),
    NAME(searchResultsControlId),
    NAME(dataStringControlId),
    NAME(countryControlId),
    NAME(fileDataControlId),
    NAME(dateControlId),
    NAME(completedControlId),
    NAME(frequencyControlId),
    NAME(addContactNameControlId),
    NAME(addBusinessNameControlId),
    NAME(addDepartmentControlId),
    NAME(addJobTitleControlId),
    NAME(addressTextControlId),
    NAME(addressDisplayControlId),
    NAME(phoneDisplayControlId),
    NAME(nameControlId),
    NAME(curDateControlId),
    NAME(curTimeControlId),
    NAME(curPageNumberControlId),
    NAME(loadingInfoControlId),
    NAME(advancedSearchControlId),
    NAME(searchContactBusinessNameControlId),
    NAME(searchContactIdControlId),
    NAME(businessNameControlId),
    NAME(businessAddressListControlId),
    NAME(dayEventListControlId),
    NAME(calendarDateControlId),
    NAME(startDateControlId),
    NAME(endDateControlId),
    NAME(printRemindersControlId),
    NAME(showOnCalendarControlId),
    NAME(showRemindersControlId),
    NAME(calendarPersonControlId),
    NAME(personControlId),
};

// Kept apart from the control ids, so a number is matched against field ids alone:
// getSpecialFieldIdName with the value of cityFieldId gives "cityFieldId", whatever control has
// the same number.
constexpr Name specialFieldIds[] = {
    NAME(iconTextFieldId),       NAME(businessNameFieldId),  NAME(titleFieldId),
    NAME(firstNameFieldId),      NAME(middleNameFieldId),    NAME(lastNameFieldId),
    NAME(suffixFieldId),         NAME(jobTitleFieldId),      NAME(itemTypeFieldId),
    NAME(anyTextFieldId),        NAME(searchResultsFieldId), NAME(linkedRecNumFieldId),
    NAME(recNumFieldId),         NAME(fieldNameFieldId),     NAME(departmentFieldId),
    NAME(addressTypeFieldId),    NAME(addressFieldId),       NAME(cityFieldId),
    NAME(stateFieldId),          NAME(zipCodeFieldId),       NAME(startTimeFieldId),
    NAME(endTimeFieldId),        NAME(durationFieldId),      NAME(searchValueFieldId),
    NAME(countryFieldId),        NAME(fileExecuteFieldId),   NAME(typeFieldId),
    NAME(completedFieldId),      NAME(dateFieldId),          NAME(timeFieldId),
    NAME(frequencyFieldId),      NAME(personFieldId),        NAME(noteFieldId),
    NAME(addressOptionsFieldId),
};

// Types, views and folders share one table, because getRequiredItemName is given a bare number and
// does not know which kind it is. Should two constants have the same value, the earlier row gives
// the name. The number of anyType gives "anyType" here, whereas getTypeName answers "0" for it
// unless the caller allows any type.
constexpr Name requiredItems[] = {
    NAME(anyType),
    NAME(itemDefType),
    NAME(itemDefView),
    NAME(itemViewType),
    NAME(itemViewView),
    NAME(folderType),
    NAME(folderView),
    NAME(reservedType),
    NAME(reservedView),
    NAME(reportType),
    NAME(reportView),
    NAME(searchType),
    NAME(searchView),
    NAME(indexType),
    NAME(indexView),
    NAME(linkType),
    NAME(linkView),
    NAME(showLinksType),
    NAME(showLinksView),
    NAME(linkExistingType),
    NAME(linkExistingView),
    NAME(userType),
    NAME(userView),
    NAME(moduleType),
    NAME(moduleView),
    NAME(searchResultsListType),
    NAME(searchResultsListView),
    NAME(findAnyType),
    NAME(findAnyView),
    NAME(findRecNumType),
    NAME(findRecNumView),
    NAME(showRelatedViewsType),
    NAME(showRelatedViewsView),
    NAME(mainFolderNum),
    NAME(maintenanceFolderNum),
    NAME(advancedMaintFolderNum),
    NAME(newItemFolderNum),
    NAME(newItemSystemItemsFolderNum),
    NAME(newItemSubItemsFolderNum),
    NAME(findItemFolderNum),
    NAME(searchResultsFolderNum),
    NAME(designFolderNum),
    NAME(designSearchWindowsFolderNum),
    NAME(designSystemItemsFolderNum),
    NAME(designSubItemsFolderNum),
    NAME(designReportsFolderNum),
    NAME(designPrintWindowsFolderNum),
    NAME(reportsFolderNum),
    NAME(dataFolderNum),
    NAME(startupFolderNum),
    NAME(jumpListFolderNum),
    NAME(reserved51),
    NAME(reserved52),
    NAME(reserved53),
    NAME(reserved54),
    NAME(reserved55),
    NAME(reserved56),
};

constexpr Name iconNums[] = {
    NAME(ContactsIconNum), NAME(CheckingIconNum), NAME(SoftwareIconNum), NAME(DocumentIconNum),
    NAME(FileCabIconNum),  NAME(HoursIconNum),    NAME(HouseIconNum),    NAME(LibraryIconNum),
    NAME(NotesIconNum),    NAME(PropertyIconNum), NAME(RecipeIconNum),   NAME(ScheduleIconNum),
    NAME(ToDoIconNum),     NAME(FolderIconNum),   NAME(BackupIconNum),   NAME(BrowseIconNum),
    NAME(DesignIconNum),   NAME(ImpExpIconNum),   NAME(OptionsIconNum),  NAME(ExpenseIconNum),
    NAME(PhoneMsgIconNum),
};

// A function added to the program needs a row here by hand. Nothing fails without one:
// getFunctionIdName then returns the number in place of the identifier. The position of the row is
// free, since the lookup goes by value.
constexpr Name functionIds[] = {
    NAME(viewItemFunction),
    NAME(browseItemsFunction),
    NAME(executeItemFunction),
    NAME(internalCommandFunction),
    NAME(showSubViewFunction),
    NAME(addSubRecFunction),
    NAME(findItemFunction),
    NAME(findItemFromTemplateFunction),
    NAME(showDialogFunction),
    NAME(browseViewsFunction),
    NAME(designViewFunction),
    NAME(printReportFunction),
    NAME(designReportsFunction),
    NAME(designReportFunction),
    NAME(showPrintWindowFunction),
    NAME(setJobPropertiesFunction),
    NAME(autoDialerFunction),
    NAME(fileLauncherFunction),
    NAME(refreshListFunction),
    NAME(makeDataStringForIndividualFunction),
    NAME(makeDataStringForAddressFunction),
    NAME(addLinkToNewRecFunction),
    NAME(addLinkToExistingRecFunction),
    NAME(browseLinksInMaintModeFunction),
    NAME(showLinksFunction),
    NAME(showNewItemFolderFunction),
    NAME(showFindFolderFunction),
    NAME(showReportsFolderFunction),
    NAME(linkSelectedFunction),
    NAME(showLinkDetailsFunction),
    NAME(copySelectedRecordFunction),
    NAME(setAdvancedSearchFunction),
    NAME(makeDataStringFromFirstFieldFunction),
    NAME(makeDataStringFromSecondFieldFunction),
    NAME(makeDataStringFromThirdFieldFunction),
    NAME(makeDataStringFromFourthFieldFunction),
    NAME(makeDataStringFromFifthFieldFunction),
    NAME(makeDataStringFromSixthFieldFunction),
    NAME(makeDataStringFromFirstTwoFieldsFunction),
    NAME(makeDataStringFromFirstThreeFieldsFunction),
    NAME(makeDataStringFromFirstFourFieldsFunction),
    NAME(makeDataStringFromFirstFiveFieldsFunction),
    NAME(makeDataStringFromFirstSixFieldsFunction),
    NAME(makeDataStringForPhoneFunction),
    NAME(makeDataStringForActionFunction),
    NAME(makeDataStringUsingFields12347Function),
    NAME(makeDataStringUsingFields12356Function),
    NAME(makeDataStringUsingFields123567Function),
    NAME(makeDataStringUsingFields12368Function),
    NAME(makeDataStringUsingFields13Function),
    NAME(makeDataStringUsingFields1342Function),
    NAME(makeDataStringUsingFields51234Function),
    NAME(browseDefinitionsInDesignModeFunction),
    NAME(designDefinitionFunction),
    NAME(copyAddressToClipboardFunction),
    NAME(makeDataStringBusinessNameFunction),
    NAME(makeDataStringDefaultPhoneFunction),
    NAME(showCalendarFunction),
    NAME(showRemindersFunction),
    NAME(makeDataStringForEventDetailsFunction),
    NAME(makeDataStringWorkPhoneFunction),
    NAME(makeDataStringHomePhoneFunction),
    NAME(makeDataStringFaxWorkPhoneFunction),
    NAME(makeDataStringFaxHomePhoneFunction),
    NAME(makeDataStringCellularPhoneFunction),
    NAME(makeDataStringPagerPhoneFunction),
    NAME(makeDataStringVacationPhoneFunction),
    NAME(makeDataStringModemPhoneFunction),
    NAME(makeDataStringSchoolPhoneFunction),
    NAME(makeDataStringTempPhoneFunction),
    NAME(makeDataStringOtherPhoneFunction),
    NAME(makeDataStringDefaultAddressFunction),
    NAME(makeDataStringWorkAddressFunction),
    NAME(makeDataStringHomeAddressFunction),
    NAME(makeDataStringEMailAddressFunction),
    NAME(makeDataStringVacationAddressFunction),
    NAME(makeDataStringSchoolAddressFunction),
    NAME(makeDataStringTempAddressFunction),
    NAME(makeDataStringOtherAddressFunction),
    NAME(makeDataStringCodeListFunction),
    NAME(stopShowingRemindersFunction),
    NAME(makeDataStringUsingEventDetailsOnlyFunction),
    NAME(showEventDetailsFunction),
};

#undef NAME

/// A value outside the table is displayed as `unknown`, or in decimal when that is null.
ZEBString NameOf(std::span<const Name> names, ZEBInt value, NameForm form, const char* unknown = nullptr) {
    // A linear search from the front, so the first row with the value wins and the tables need not
    // be sorted.
    const auto name = std::ranges::find(names, value, &Name::value);
    // The display text is passed on unchecked, so a caller that allows the display form must use a
    // table in which every row has one.
    if (name != names.end()) return form == NameForm::display ? name->display : name->identifier;
    // The placeholder is for display alone. The identifier form always falls back to the number,
    // which keeps the value, where a placeholder would lose it. With 250 in no row and a
    // placeholder given, the display form returns the placeholder and the identifier form "250";
    // without a placeholder both return "250".
    return form == NameForm::display && unknown ? ZEBString(unknown) : ZEBString::number(value.asRecNum());
}

// The way into the five tables without display texts: control ids, field ids, required items,
// icons and functions.
ZEBString IdentifierOf(std::span<const Name> names, ZEBInt value, NameForm form) {
    // A request for the display form fails the check and gives an empty text. The lookup is then
    // skipped, so the null display pointer of a row is never read.
    return Check(form == NameForm::identifier, "FALSE") ? NameOf(names, value, form) : ZEBString();
}

}  // namespace

// The placeholder starts with a small letter here, unlike that of the field and control types, in
// keeping with the lower-case operator texts it stands among.
ZEBString ZEBFunctionOptions::searchCommandAsString(ZEBInt command, NameForm form) {
    return NameOf(searchCommands, command, form, "<unknown>");
}

// No placeholder is passed, so a command without a row displays as its number and can still be
// told from other such commands.
ZEBString ZEBFunctionOptions::getCommandName(ZEBInt command, NameForm form) {
    return NameOf(commands, command, form);
}

// Both forms are served. The placeholder covers values in no row, and the identifier form gives
// those as a number.
ZEBString ZEBFunctionOptions::getFieldTypeName(ZEBInt type, NameForm form) {
    return NameOf(fieldTypes, type, form, "<Unknown>");
}

// Works as getFieldTypeName does, with the control types: CONTROL_TYPE_LISTBOX gives "ListBox" for
// display and its own spelling as identifier.
ZEBString ZEBFunctionOptions::getControlTypeName(ZEBInt type, NameForm form) {
    return NameOf(controlTypes, type, form, "<Unknown>");
}

// Accepts the identifier form only; the display form fails a check and returns an empty text. The
// same holds for the four methods that follow.
ZEBString ZEBFunctionOptions::getSpecialControlIdName(ZEBInt id, NameForm form) {
    return IdentifierOf(specialControlIds, id, form);
}

ZEBString ZEBFunctionOptions::getSpecialFieldIdName(ZEBInt id, NameForm form) {
    return IdentifierOf(specialFieldIds, id, form);
}

// The number is only compared with the table and no record is fetched, so a name comes back
// whether or not the item is stored. For the name that a record carries itself, use getRecName.
ZEBString ZEBFunctionOptions::getRequiredItemName(ZEBInt number, NameForm form) {
    return IdentifierOf(requiredItems, number, form);
}

ZEBString ZEBFunctionOptions::getIconNumName(ZEBInt number, NameForm form) {
    return IdentifierOf(iconNums, number, form);
}

// An id without a row is no error and returns as decimal text, so an empty result means that the
// display form was asked for.
ZEBString ZEBFunctionOptions::getFunctionIdName(ZEBInt id, NameForm form) {
    return IdentifierOf(functionIds, id, form);
}
