/*
 * Checks what happens when a condition has a value that its field cannot take, such as "forty" for
 * a number. One table of cases gives a refused value, an accepted one and the wording of the hint
 * for each kind of field. The same faults are then met where a value can enter: the condition
 * window, a stored search, a search field and a form that refreshes its list. In these places the
 * user gets a message; what differs is whether a window stays open, the list empties or the old
 * rows remain.
 */
#include "tests/support/finding_fixture.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/ui/find/find_item.h"
#include "zebitems/ui/find/search_controls.h"
#include "zebitems/ui/find/search_item_forms.h"
#include "zebitems/ui/form/control_options.h"
#include "zebprog/core/date.h"
#include "zebprog/core/time_of_day.h"

namespace {

/// A type with a field of each kind that a typed value can miss, and a form that shows each as its kind.
class UnmetConditions : public FindingTest {
protected:
    // These are field numbers, so their order has to follow the list given to `defineType`,
    // starting at 1.
    enum MemberField : FieldNum { married = 1, height, joined, wakes, dues, kind };

    void SetUp() override {
        FindingTest::SetUp();
        member = defineType("Member", {{FIELD_TYPE_INT, "Married"},
                                       {FIELD_TYPE_NUMBER, "Height"},
                                       {FIELD_TYPE_DATE, "Joined"},
                                       {FIELD_TYPE_TIME, "Wakes"},
                                       {FIELD_TYPE_MONEY, "Dues"},
                                       {FIELD_TYPE_INT, "Kind"}});
        // The entries of Kind are given only here, in its combo box, so the hint that names "Full"
        // and the acceptance of "junior" depend on this form.
        addView(member, {{shown(married, CONTROL_TYPE_CHECKBOX, FIELD_TYPE_INT)},
                         {shown(height, CONTROL_TYPE_ENTRY_FIELD, FIELD_TYPE_NUMBER)},
                         {shown(joined, CONTROL_TYPE_ENTRY_FIELD, FIELD_TYPE_DATE)},
                         {shown(wakes, CONTROL_TYPE_ENTRY_FIELD, FIELD_TYPE_TIME)},
                         {shown(dues, CONTROL_TYPE_ENTRY_FIELD, FIELD_TYPE_MONEY)},
                         {shown(kind, CONTROL_TYPE_COMBOBOX, FIELD_TYPE_INT), {"Full", "Junior"}}});
    }

    static ControlSettings shown(FieldNum field, ControlType control, FieldType type) {
        // The y of each row is 40 less than that of the field before, from 360 for field 1 to 160
        // for field 6. With a height of 30 the rows do not overlap.
        return {.controlType = control,
                .rect = {100, 400 - 40 * field, 300, 30},
                .fieldNum = field,
                .boundType = type};
    }

    // The closing full stop is added here, so `expected` comes without one.
    static ZEBString fault(const ZEBString& subject, const ZEBString& expected) {
        return subject + " is not valid.  Enter " + expected + '.';
    }

    struct Case {
        FieldNum number;
        ZEBString field, bad, good, expected;
    };
    /// What each kind of field takes, with a value that it does not take and one that it does.
    static std::vector<Case> cases() {
        // 2/30/1990 and 25:99 have the right shape but name no real day or time, so a check of the
        // shape alone would let them through. The samples for date and time are made with
        // `text()`, so that they follow the format the program itself writes. "junior" shows that
        // the case of an entry does not matter.
        return {
            {married, "Married", "Yes", "1", "a whole number such as 1; a ticked box is 1"},
            {height, "Height", "forty", "40", "a number such as 12.5"},
            {joined, "Joined", "2/30/1990", "2/28/1990", "a date such as " + ZEBDate(31, 12, 2030).text()},
            {wakes, "Wakes", "25:99", "7:30", "a time such as " + ZEBTime(14, 30).text()},
            {dues, "Dues", "abc", "12.50", "an amount such as 1,234.50"},
            {kind, "Kind", "Senior", "junior", "one of its entries, such as \"Full\", or its number"},
        };
    }

    RecType member = 0;
};

TEST_F(UnmetConditions, TheConditionWindowSaysWhatItsFieldTakesAndStaysOpenOnTheValue) {
    const auto item = NewItem<ZEBSearchItem>(searchType);
    ui.when("Set Advanced Search", [&](ZEBFrameWindow& search) {
        for (const auto& [number, field, bad, good, expected] : cases()) {
            // Registered anew in each pass, because every click on the button below opens another
            // condition window.
            ui.when(browseSubItemsTitle, [&](ZEBFrameWindow& condition) {
                Choose(condition, CONDITION_TYPE_ID, "Member");
                Choose(condition, CONDITION_FIELD_ID, field);
                auto& value = Control<ZEBEntryField>(condition, CONDITION_VALUE_ID);
                Type(value, bad);
                messages.expectMessage(fault("The value for \"" + field + '"', expected));
                // The refused value keeps the window up with the focus on the value, so the same
                // step can go on, replace the text and confirm again.
                Click(condition, CMD_OK);
                EXPECT_TRUE(messages.isSatisfied()) << field.toStdString();
                EXPECT_TRUE(condition.isVisible()) << field.toStdString();
                EXPECT_EQ(condition.focusWidget(), &value) << field.toStdString();

                Type(value, good);
                Click(condition, CMD_OK);
            });
            Click(Control<ZEBPushButton>(search, ADD_AND_BUTTON_ID));
        }
        Click(search, CMD_CANCEL);
    });
    FindItem(*item, {.advanced = true});

    QStringList kept;
    // The window worked on `item` itself, so the conditions confirmed with OK are there although
    // the search was left with Cancel. Values stay as typed: "junior" is not turned into the
    // number of its entry.
    for (const ZEBSearchConditionSubItem& condition : item->andConditions) kept << condition.value;
    EXPECT_EQ(kept, QStringList({"1", "40", "2/28/1990", "7:30", "12.50", "junior"}));
}

TEST_F(UnmetConditions, AStoredSearchWithSuchAValueSaysSoAndFindsNothing) {
    // With a record present, a condition that was dropped instead of being unmet would find
    // something and give the test away.
    addRecord(member, {ZEBInt(1), ZEBNumber(40)});
    for (const auto& [number, field, bad, good, expected] : cases()) {
        const auto item = NewItem<ZEBSearchItem>(searchType);
        ZEBSearchConditionSubItem* condition = item->andConditions.addNew();
        condition->itemType = member;
        condition->fieldNum = number;
        // Set directly, past the check of the condition window; `save` takes the value as it is.
        condition->value = bad;
        ASSERT_EQ(item->save(), RC_OK);

        ui.when("Find Items", [&](ZEBFrameWindow& finder) {
            messages.expectMessage("The value \"" + bad + "\" for \"" + field +
                                   "\" is not valid, so no record meets that condition of this search.  "
                                   "Change it to " +
                                   expected + '.');
            Click(finder, CMD_FIRST);
            EXPECT_TRUE(messages.isSatisfied()) << field.toStdString();
            EXPECT_EQ(ui.beeps, 1) << field.toStdString();
            // Each pass expects exactly one beep, so the count has to start from zero again.
            ui.beeps = 0;
            Click(finder, CMD_CANCEL);
        });
        ZEBFunctionOptions(findItemFunction, {.recType = searchType, .recNum = item->recNum})
            .executeFunction(nullptr, nullptr, nullptr);
    }
}

TEST_F(UnmetConditions, ASearchFieldSaysSoWhenTheTypingEnds) {
    addRecord(member, {ZEBInt(1), ZEBNumber(40)});
    FormControl heightIs{{.controlType = CONTROL_TYPE_SEARCH_FIELD, .listSource = ZEBInt(1)},
                         {noFunction, {.recType = member, .additionalInfo = height}}};
    heightIs.settings.text = "Height is";
    const auto window =
        openForm({heightIs, ListControl(contentsListControlId, LIST_RELOAD_WITH_RECORD, 0, {1})});
    auto& field = ControlAt<ZEBSearchField>(*window, 1);

    // A value that can be met comes first, which shows that the empty list further down is due to
    // "forty".
    Type(field, "40");
    PressKey(*window, Qt::Key_Return);
    EXPECT_EQ(Outline(ListOf(*window)).size(), 1);

    Type(field, "forty");
    // The list empties while typing, but the message waits for Enter; otherwise a half-typed value
    // would raise it too.
    EXPECT_TRUE(Outline(ListOf(*window)).empty());
    messages.expectMessage(fault("The text in \"Height is\"", "a number such as 12.5"));
    PressKey(*window, Qt::Key_Return);
    EXPECT_TRUE(messages.isSatisfied());
    EXPECT_EQ(window->focusWidget(), &field);
    // Told once: pressing Enter again on the same text says nothing more.
    PressKey(*window, Qt::Key_Return);

    // In a find window its buttons tell, and search only for what can be met.
    ui.when<ZEBRecBrowse>("Find Items", [&](ZEBRecBrowse& finder) {
        auto& inFinder = ControlAt<ZEBSearchField>(finder, 1);
        Type(inFinder, "forty");
        messages.expectMessage(fault("The text in \"Height is\"", "a number such as 12.5"));
        Click(finder, CMD_FIRST);
        EXPECT_TRUE(messages.isSatisfied());
        // The message takes the place of the beep here, whereas a stored search with such a value
        // gives both.
        EXPECT_EQ(ui.beeps, 0);
        Click(finder, CMD_CANCEL);
    });
    const auto rec = NewItem(findAnyType);
    FindItem(*rec, {.view = makeForm({heightIs}, *rec)});
}

TEST_F(UnmetConditions, AFormThatAsksForTheFieldAndTheTextSaysSoAndKeepsItsList) {
    addPerson("Lovelace");
    const auto window =
        openForm({RoleControl(CONTROL_TYPE_COMBOBOX, typeListControlId, LIST_SOURCE_ITEM_TYPES),
                  RoleControl(CONTROL_TYPE_COMBOBOX, fieldNameControlId),
                  RoleControl(CONTROL_TYPE_ENTRY_FIELD, searchValueControlId),
                  ListControl(searchResultsControlId, 0)});
    ControlAt<ZEBComboBox>(*window, 1).setValue(person);
    auto& fields = ControlAt<ZEBComboBox>(*window, 2);
    auto& value = ControlAt<ZEBEntryField>(*window, 3);
    const auto refresh = [&](const ZEBString& text) {
        Type(value, text);
        ZEBFunctionOptions(refreshListFunction).executeFunction(window->curView(), nullptr, nullptr);
        return Outline(ListOf(*window));
    };

    fields.select(fields.addAsLastWithHandle("Last", lastName));
    EXPECT_EQ(refresh("lo"), QStringList({"Lovelace"}));
    // The same form now asks for a date, which "soon" is not. The refused refresh leaves Lovelace
    // from the first call in the list, unlike the search field, which empties it.
    fields.select(fields.addAsLastWithHandle("Born", born));
    messages.expectMessage(fault("The text in \"Born\"", "a date such as " + ZEBDate(31, 12, 2030).text()));
    EXPECT_EQ(refresh("soon"), QStringList({"Lovelace"}));
    EXPECT_TRUE(messages.isSatisfied());
    EXPECT_EQ(window->focusWidget(), &value);
}

}  // namespace
