/*
 * Checks the names given to commands, field types, functions, types and records, the lists of
 * choices built from them, and the order in which an icon file is found. The tests share the
 * DataTest fixture, whose message log must be told of a failed check before the call that sets it
 * off.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/support/data_fixture.h"
#include "zebitems/model/function/icon_files.h"
#include "zebitems/model/function/name_lists.h"
#include "zebitems/model/text/data_strings.h"

namespace {

using Names = DataTest;
using Options = ZEBFunctionOptions;
constexpr auto identifier = NameForm::identifier;

std::vector<int> Values(const NamedValues& entries) {
    std::vector<int> values;
    for (const auto& entry : entries) values.push_back(entry.value);
    return values;
}

TEST_F(Names, HaveADisplayFormAnIdentifierAndAFallback) {
    // A value without a name gives its number as identifier, and command -1 gives 4294967295
    // because it is read as unsigned. The display form mostly falls back to a text such as
    // <unknown>, but commands show the number there too.
    const struct {
        ZEBString (*name)(ZEBInt, NameForm);
        int value;
        const char* display;
        const char* identifier;
    } cases[] = {
        {Options::searchCommandAsString, 4, "greater than or equal to", "GreaterOrEqual"},
        {Options::searchCommandAsString, 9, "<unknown>", "9"},
        {Options::getCommandName, 6, "First Or New", "firstOrNewItem"},
        {Options::getCommandName, -1, "4294967295", "4294967295"},
        {Options::getFieldTypeName, 6, "<Unknown>", "FIELD_TYPE_PACK_OBJECT"},
        {Options::getFieldTypeName, 0x7ffffffe, "UInt16", "FIELD_TYPE_UINT16"},
        {Options::getControlTypeName, 18, "Printer ComboBox", "CONTROL_TYPE_PRINTERCOMBOBOX"},
        {Options::getControlTypeName, 0, "<Unknown>", "0"},
        {Options::getSpecialControlIdName, 45, "", "searchContactIdControlId"},
        {Options::getSpecialFieldIdName, 1, "", "iconTextFieldId"},
        {Options::getRequiredItemName, 0, "", "anyType"},
        {Options::getIconNumName, 13, "", "ToDoIconNum"},
        {Options::getFunctionIdName, 83, "", "showEventDetailsFunction"},
        {Options::getFunctionIdName, 0, "", "0"},
    };
    // The identifier is asked for before any check is announced. An empty display text marks a
    // name that has no display form: asking for it fails the check and gives an empty text.
    for (const auto& c : cases) {
        EXPECT_EQ(c.name(c.value, identifier), c.identifier);
        if (*c.display == '\0') messages.expectCheck("FALSE");
        EXPECT_EQ(c.name(c.value, NameForm::display), c.display);
    }
}

TEST_F(Names, ListsOfferWhatSuits) {
    using testing::ElementsAre;
    // The list depends on how the field type can be compared: one command for a record number,
    // five for a date, seven for a text.
    EXPECT_THAT(Values(SearchCommandEntries(FIELD_TYPE_RECNUM)), ElementsAre(1));
    EXPECT_THAT(Values(SearchCommandEntries(FIELD_TYPE_DATE)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Values(SearchCommandEntries(FIELD_TYPE_STRING)), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Commands come in an order of their own, not by value: 6, First Or New, is second.
    EXPECT_THAT(Values(CommandEntries()), ElementsAre(1, 6, 4, 7, 5, 3, 2));
    EXPECT_EQ(FunctionEntries(false).size(), 32u);
    EXPECT_EQ(FunctionEntries(true).at(2), (NamedValue{"Add SubRec", addSubRecFunction}));
}

TEST_F(Names, EveryOfferedDataStringHasAFunctionOfItsOwnThatCopesWithAnyRecord) {
    const auto rec = addRecord(defineType("Bare", {}));
    // Holds function addresses, so two entries sharing one function would count once and the size
    // would fall short of 46.
    std::set<DataStringFunction> functions;
    for (const auto& [text, id] : DataStringEntries()) {
        functions.insert(GetDataStringFunction(id));
        // The record has no fields, so a function must manage without them and give an empty text.
        // The one for actions is excused from this but still counts in the set.
        if (id != makeDataStringForActionFunction) {
            EXPECT_EQ(MakeDataStringForFunctionId(id, *rec), "") << id;
        }
    }
    EXPECT_EQ(functions.size(), 46u);

    // An id that stands for no data string fails the check, yet the caller still gets a function
    // to call.
    messages.expectCheck("Illegal DataStringFunctionId");
    EXPECT_EQ(GetDataStringFunction(viewItemFunction), &MakeDataStringFromFirstFiveFields);
}

TEST_F(Names, OfTypesAndRecords) {
    const RecType type = defineType("Event Details", {{FIELD_TYPE_DATE, "When"}});
    EXPECT_EQ(Options::getTypeName(type), "Event Details");
    EXPECT_EQ(Options::getTypeName(type, identifier), "eventDetailsType");
    EXPECT_EQ(Options::getTypeName(linkType), "Link");
    EXPECT_EQ(Options::getTypeName(anyType), "0");
    EXPECT_EQ(Options::getTypeName(anyType, NameForm::display, true), "Item Definition");
    // Only the type lookup fails a check for the number 1000; the two record lookups of it further
    // down have none announced.
    messages.expectCheck("DefItem != NULL");
    EXPECT_EQ(Options::getTypeName(1000), "<Error>");
    EXPECT_EQ(Options::fieldNameGivenRecType(type, 1), "When");

    const RecNum view = addView(type, {})->recNum;
    // A type's number is also the record number of its definition, so the same value gives "Event
    // Details" as a type and "Event Details Definition" as a record.
    EXPECT_EQ(Options::getRecName(type), "Event Details Definition");
    EXPECT_EQ(Options::getRecName(view, identifier), "eventDetailsView");
    EXPECT_EQ(Options::getRecName(mainFolderNum), "33");
    EXPECT_EQ(Options::getRecName(1000), "<Error>");
    EXPECT_EQ(Options::getRecName(1000, identifier), "1000");
}

TEST_F(Names, AnIconComesFromItsFileElseItsNumberElseItsType) {
    const auto def = NewItem<AItemDefItem>(itemDefType);
    def->iconFile = "type.ico";
    ASSERT_EQ(def->save(), RC_OK);

    // Each of the first three calls takes away the source that won before. Number 22 gives
    // default.ico although the type has type.ico, so a number other than 0 is not passed on to the
    // type.
    EXPECT_EQ(IconFileName("own.ico", def->recNum, ExpenseIconNum), "own.ico");
    EXPECT_EQ(IconFileName({}, def->recNum, ExpenseIconNum), "expense.ico");
    EXPECT_EQ(IconFileName({}, def->recNum, 0), "type.ico");
    EXPECT_EQ(IconFileName({}, def->recNum, 22), "default.ico");
    EXPECT_EQ(IconFileName({}, reservedType, 0), "default.ico");
}

}  // namespace
