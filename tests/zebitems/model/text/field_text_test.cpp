/*
 * Checks how stored field values become the text a user sees, and how typed text is turned back
 * into a value. A view supplies the value lists and pointers that getField translates through, so
 * several tests change a view and expect existing records to read differently at once, even when a
 * transaction is undone or another process did the saving. The remaining tests cover titles of
 * linked records, data strings joined from several fields, and lookups that may create a record.
 */
#include "zebitems/model/text/field_text.h"

#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/data_fixture.h"
#include "zebdb/transaction.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/model/text/lookup.h"
#include "zebitems/module/module.h"

namespace {

class FieldTexts : public DataTest {
protected:
    /// A type whose only field is chosen from Small, Medium and Large.
    RecPtr<AItemViewItem> addSizeView() {
        // The values get the handles 1, 2 and 3 in this order, and a record stores the handle.
        return addView(0, {{{.controlType = CONTROL_TYPE_COMBOBOX, .boundType = FIELD_TYPE_INT},
                            {"Small", "Medium", "Large"}}});
    }

    /// A type whose only field points at a record of `linkedType`.
    RecType definePointerType(RecType linkedType) {
        const ControlSettings combo{.controlType = CONTROL_TYPE_DEFINEABLE_COMBOBOX,
                                    .linkedType = linkedType,
                                    .boundType = FIELD_TYPE_RECNUM};
        return addView(0, {{combo}})->defNum.asRecNum();
    }
};

TEST_F(FieldTexts, SpecialFieldsReadAsWordsAndLongTextsAreCutBetweenCharacters) {
    const auto rec =
        addRecord(defineType("Task", {{FIELD_TYPE_STRING},
                                      {.type = FIELD_TYPE_INT, .specialId = completedFieldId},
                                      {.type = FIELD_TYPE_STRING, .specialId = fieldNameFieldId}}),
                  {"123456😀890", ZEBInt(5)});
    // The limit counts whole characters: the emoji is one, making exactly 10 here, so nothing is
    // cut. With one more, seven characters and the three dots make up the 10.
    EXPECT_EQ(rec->getField(1, FieldText::display, 10), "123456😀890");
    rec->setField(1, "123456😀8901");
    EXPECT_EQ(rec->getField(1, FieldText::display, 10), "123456😀...");
    // Anything but zero reads as completed; the stored form still gives the 5.
    EXPECT_EQ(rec->getField(2), "Completed");
    EXPECT_EQ(rec->getField(2, FieldText::stored), "5");
    EXPECT_EQ(rec->getField(3), "Field#58");
    EXPECT_EQ(rec->getField(3, FieldText::stored), "");
}

TEST_F(FieldTexts, AValueListTranslatesBothWaysByItsHandles) {
    const auto view = addSizeView();
    auto& values = view->controls.at(1)->values;
    values.at(1)->markDeleted();
    // Now handle and position differ, so 40 has to be found by its handle; position 3 would prove
    // nothing.
    values.at(3)->handle = 40;
    ASSERT_EQ(view->save(), RC_OK);
    const RecType type = view->defNum.asRecNum();

    const auto shown = [&](int value) { return addRecord(type, {ZEBInt(value)})->getField(1); };
    EXPECT_EQ(shown(0), "");
    EXPECT_EQ(shown(2), "Medium");
    EXPECT_EQ(shown(40), "Large");
    messages.expectCheck("ValueItem != NULL");
    // The value with handle 1 is deleted, so the check fires and the bare number is shown. The 0
    // above means nothing chosen and raises no check.
    EXPECT_EQ(shown(1), "1");

    // Text is matched without regard to case and gives the handle. Text that matches no value left
    // in the list comes back unchanged, as "Small" does now, while empty text becomes 0.
    const std::pair<const char*, const char*> cases[] = {
        {"medium", "2"}, {"LARGE", "40"}, {"7", "7"}, {"", "0"}, {"Small", "Small"}};
    for (const auto& [text, stored] : cases)
        EXPECT_EQ(GetInternalValueFromDisplayString(type, 1, text), stored);
    EXPECT_EQ(GetInternalValueFromDisplayString(type, 1, "Medium", FieldText::stored), "Medium");

    // Without values of its own, the list is of its columns, chosen by their numbers.
    const auto columnsView =
        addView(0, {{{.controlType = CONTROL_TYPE_COMBOBOX, .boundType = FIELD_TYPE_INT}}});
    auto& columns = columnsView->controls.at(1)->columns;
    columns.addNew()->heading = "Name";
    columns.addNew()->heading = "City";
    ASSERT_EQ(columnsView->save(), RC_OK);
    const RecType columnsType = columnsView->defNum.asRecNum();
    EXPECT_EQ(addRecord(columnsType, {ZEBInt(2)})->getField(1), "City");
    messages.expectCheck("FieldColumnInfo != NULL");
    // There are only two columns, so 3 is shown as it is.
    EXPECT_EQ(addRecord(columnsType, {ZEBInt(3)})->getField(1), "3");
}

TEST_F(FieldTexts, FollowTheViewAsItIsSavedUndoneAndDeleted) {
    const auto view = addSizeView();
    const auto rec = addRecord(view->defNum.asRecNum(), {ZEBInt(1)});
    EXPECT_EQ(rec->getField(1), "Small");

    // Without the link no definition is reloaded, so only the view's own change can be what is noticed.
    const WithoutAutoLink withoutAutoLink;
    view->controls.at(1)->values.at(1)->text = "Tiny";
    {
        // This transaction ends without a commit, which undoes the save of the view.
        const ZEBTransaction undone(*ItemDb());
        ASSERT_EQ(view->save(), RC_OK);
        EXPECT_EQ(rec->getField(1), "Tiny");
        // Another thread must not see the uncommitted name. The join keeps the transaction open
        // until that thread has read its text.
        std::thread([&] { EXPECT_EQ(rec->getField(1), "Small"); }).join();
    }
    EXPECT_EQ(rec->getField(1), "Small");

    // The program refuses to delete a type's form, so only a file from elsewhere can lack it.
    ASSERT_EQ(view->ZEBItem::deleteRec(), RC_OK);
    messages.expectCheck("ViewItem != NULL");
    // With the view gone there is no list to translate by, and the stored number is all that can
    // be shown.
    EXPECT_EQ(rec->getField(1), "1");
}

TEST_F(FieldTexts, FollowAViewThatAnotherProcessSaves) {
    const RecNum viewNum = addSizeView()->recNum;
    const RecNum number =
        addRecord(FetchItem<AItemViewItem>(viewNum)->defNum.asRecNum(), {ZEBInt(1)})->recNum;
    // Closed before the child starts, so that each process opens the database for itself.
    CloseItemDatabase();
    program.multiUser = true;

    ChildProcess designer([&](const Line& parent) {
        // Waits until the parent has shown "Small" and so has already used the old view; otherwise
        // the test could pass without noticing any change.
        parent.receive();
        ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
        const auto view = FetchItem<AItemViewItem>(viewNum);
        view->controls.at(1)->values.at(1)->text = "Tiny";
        view->setSubItem(newItem, {.controlType = CONTROL_TYPE_ENTRY_FIELD, .boundType = FIELD_TYPE_STRING});
        ASSERT_EQ(view->save(), RC_OK);
        // Fetched only after the view is saved, because the second field comes with the control
        // just added.
        const auto rec = FetchItem(number);
        rec->setField(2, "new field");
        ASSERT_EQ(rec->save(), RC_OK);
    });
    ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
    EXPECT_EQ(FetchItem(number)->dataString(), "Small");
    designer.send();
    // Waits for the child to finish, so both of its saves are done before the parent reads again.
    // The database stays open meanwhile.
    ASSERT_TRUE(designer.succeeds());
    EXPECT_EQ(FetchItem(number)->dataString(), "Tiny, new field");
}

TEST_F(FieldTexts, ARecordNumberShowsTheRecordsTitleAndIsFoundFromIt) {
    const RecType room = defineType("Room", {{FIELD_TYPE_STRING}});
    const auto attic = addRecord(room, {"Attic"});
    const auto box = addRecord(definePointerType(room), {ZEBInt(attic->recNum)});
    EXPECT_EQ(box->getField(1), "Attic");
    EXPECT_EQ(GetInternalValueForField(*box, 1, "attic"), ZEBString::number(attic->recNum));
    // A title that matches no room is given back as typed.
    EXPECT_EQ(GetInternalValueForField(*box, 1, "Cellar"), "Cellar");

    ASSERT_EQ(attic->deleteRec(), RC_OK);
    // The record number is written out, so records added earlier in the setup would shift it.
    messages.expectMessage("Unable to load record number 58\nRecord could be deleted or locked.");
    EXPECT_EQ(box->getField(1), "<Record Not Found>");
}

TEST_F(FieldTexts, ATitleThatLeadsBackToItselfEnds) {
    const RecType type = definePointerType(anyType);
    const auto first = addRecord(type);
    const auto second = addRecord(type, {ZEBInt(first->recNum)});
    // The first record had to be created empty, since the second one's number was not known yet.
    // Now each points at the other.
    first->setField(1, ZEBInt(second->recNum));
    ASSERT_EQ(first->save(), RC_OK);
    // The title of second would need that of first again, so the chain breaks off and the number
    // stands in for it.
    EXPECT_EQ(first->titleString(), ZEBString::number(second->recNum));
}

TEST_F(FieldTexts, DataStringsJoinTheFieldsThatAreNotEmpty) {
    const FieldDef text{FIELD_TYPE_STRING};
    const auto rec = addRecord(defineType("Wide", {text, text, text, text, text, text, text, text}),
                               {"a", "b", "c", "", "e", "f", "g", "h"});
    // The fourth field is empty and leaves no gap, so fields 1, 3, 4, 2 give "a, c, b". The order
    // is that of the function, not of the record.
    const std::pair<FunctionId, const char*> cases[] = {
        {makeDataStringFromFirstFieldFunction, "a"},
        {makeDataStringFromFirstFiveFieldsFunction, "a, b, c, e"},
        {makeDataStringFromSixthFieldFunction, "f"},
        {makeDataStringUsingFields12368Function, "a, b, c, f, h"},
        {makeDataStringUsingFields1342Function, "a, c, b"},
        {makeDataStringUsingFields51234Function, "e, a, b, c"},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(MakeDataStringForFunctionId(id, *rec), expected);

    const ZEBIntArray columns{8, 4, 2};
    // A column list sets both choice and order: 8, 4, 2 gives h, skips the empty fourth field, and
    // ends with b.
    EXPECT_EQ(rec->dataString(&columns), "h, b");
    EXPECT_EQ(rec->dataString(nullptr, DataForm::brief), "a");
    EXPECT_EQ(MakeDataStringUsingFields12347(*rec, nullptr, DataForm::brief), "a");
}

TEST_F(FieldTexts, ALookupCreatesARecordOnceAndOnlyWhenAsked) {
    const RecType room = defineType("Room", {{FIELD_TYPE_STRING}});
    addRecord(room, {"Attic room"});
    // "Attic room" only begins with the text, which is not enough for a match, and 0 means that
    // none was found.
    EXPECT_EQ(LookupRecNumGivenFieldString("Attic", room, 1), 0u);
    // Empty text creates nothing, even when creating is allowed.
    EXPECT_EQ(LookupRecNumGivenFieldString("", room, 1, IfMissing::create), 0u);

    const RecNum created = LookupRecNumGivenFieldString("Attic", room, 1, IfMissing::create);
    ASSERT_NE(created, 0u);
    // The second call finds the record made by the first and returns its number instead of adding
    // another.
    EXPECT_EQ(LookupRecNumGivenFieldString("Attic", room, 1, IfMissing::create), created);
}

}  // namespace
