/*
 * Checks how the search controls of a form build the search of its view, and how the list follows
 * that search. Typing, ticking or choosing sets the condition of a control, and its trigger
 * decides when the list hears of it. An advanced search set through a button holds until a search
 * control is used again. The last tests change the search or close the window while a background
 * load is still running, where rows of an earlier search must not survive.
 */
#include "zebitems/ui/find/search_controls.h"

#include "tests/support/finding_fixture.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/find/search_item_forms.h"
#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/form/control_options.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SearchControls : public FindingTest {
protected:
    // A check box needs `listSource` for its own options, so its trigger goes into
    // `controlOption`; the other search controls carry it in `listSource`.
    static FormControl searching(ControlType type, SearchTrigger trigger, RecType itemType, FieldNum field) {
        FormControl control{{.controlType = type},
                            {noFunction, {.recType = itemType, .additionalInfo = field}}};
        (type == CONTROL_TYPE_SEARCH_CHECKBOX ? control.settings.controlOption
                                              : control.settings.listSource) = trigger;
        return control;
    }
    FormControl nameField(SearchTrigger trigger = SearchTrigger::atOnce) const {
        return searching(CONTROL_TYPE_SEARCH_FIELD, trigger, person, lastName);
    }
    static FormControl results(std::uint32_t options = 0) {
        return ListControl(contentsListControlId, LIST_RELOAD_WITH_RECORD | options, 0, {1});
    }
    void addThree() {
        for (const char* name : {"Lovelace", "Lorenz", "Turing"}) addPerson(name);
    }

    /// Adds "Individual's Last is `name`" to the alternatives of an open stored search.
    void addAlternative(ZEBFrameWindow& window, const ZEBString& name) {
        ui.when(browseSubItemsTitle, [=](ZEBFrameWindow& condition) {
            Choose(condition, CONDITION_TYPE_ID, "Individual");
            Choose(condition, CONDITION_FIELD_ID, "Last");
            Type(condition, CONDITION_VALUE_ID, name);
            Click(condition, CMD_OK);
        });
        Click(Control<ZEBPushButton>(window, ADD_OR_BUTTON_ID));
    }
};

TEST_F(SearchControls, TheTriggerDecidesWhenAFieldNarrowsTheList) {
    addThree();
    // Rows left of three after typing "lo" and then after Enter: `atOnce` narrows to Lovelace and
    // Lorenz while typing, `throughForm` waits for Enter, and `never` leaves the list alone both
    // times.
    const struct {
        SearchTrigger trigger;
        int whileTyping, afterEnter;
    } cases[] = {
        {SearchTrigger::atOnce, 2, 2}, {SearchTrigger::throughForm, 3, 2}, {SearchTrigger::never, 3, 3}};
    for (const auto& [trigger, whileTyping, afterEnter] : cases) {
        const auto window = openForm({nameField(trigger), results()});
        Type(ControlAt<ZEBSearchField>(*window, 1), "lo");
        EXPECT_EQ(Outline(ListOf(*window)).size(), whileTyping);
        PressKey(*window, Qt::Key_Return);
        EXPECT_EQ(Outline(ListOf(*window)).size(), afterEnter);
    }
}

TEST_F(SearchControls, OnlyAVisibleListAndAChangedSearchAreLoadedAgain) {
    addThree();
    const auto window = openForm({nameField(), results()});
    ZEBItemSelectList& list = ListOf(*window);
    addPerson("Hopper");
    // Hopper is stored by now, but the search is the same as at the last load, so this call loads
    // nothing and three rows stay. The command below reloads regardless and shows four.
    list.reloadForViewSearch();
    EXPECT_EQ(Outline(list).size(), 3);
    SendCommand(&list, CMD_RELOAD_LIST);
    EXPECT_EQ(Outline(list).size(), 4);

    // A hidden list ignores the change: "lo" would leave two rows, yet the four loaded before
    // stay.
    list.hide();
    Type(ControlAt<ZEBSearchField>(*window, 1), "lo");
    EXPECT_EQ(Outline(list).size(), 4);
}

TEST_F(SearchControls, BoxesAndListsAddTheirConditions) {
    const RecType task = defineType(
        "Task", {{FIELD_TYPE_STRING, "What"}, {FIELD_TYPE_INT, "Done"}, {FIELD_TYPE_RECNUM, "Who"}});
    const RecNum ada = addPerson("Lovelace");
    addRecord(task, {"Write", ZEBInt(4), ZEBInt(ada)});
    addRecord(task, {"Read", ZEBInt(0), ZEBInt(ada)});
    addRecord(task, {"Rest"});

    // The box looks for the value 4, which only Write has; Read with 0 and Rest without a value
    // both count as unticked. `CHECK_BOX_INVERTED` swaps the two results, and `whileChecked` adds
    // no condition while the box is clear, so all three tasks show.
    const struct {
        SearchTrigger trigger;
        int options;
        QStringList unchecked, checked;
    } cases[] = {
        {SearchTrigger::atOnce, 0, {"Read", "Rest"}, {"Write"}},
        {SearchTrigger::throughForm, CHECK_BOX_INVERTED, {"Write"}, {"Read", "Rest"}},
        {SearchTrigger::whileChecked, 0, {"Write", "Read", "Rest"}, {"Write"}},
    };
    for (const auto& [trigger, options, unchecked, checked] : cases) {
        FormControl done = searching(CONTROL_TYPE_SEARCH_CHECKBOX, trigger, task, 2);
        done.settings.linkedType = 4;
        done.settings.listSource = options;
        const auto window = openForm({done, results()});
        EXPECT_EQ(Outline(ListOf(*window)), unchecked);
        ControlAt<ZEBSearchCheckBox>(*window, 1).click();
        EXPECT_EQ(Outline(ListOf(*window)), checked);
    }

    FormControl who = searching(CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX, SearchTrigger::atOnce, task, 3);
    who.settings.linkedType = person;
    const auto window = openForm({who, results()});
    auto& combo = ControlAt<ZEBSearchItemComboBox>(*window, 1);
    // The entry for any person adds no condition, so three rows stay. Choosing Lovelace drops
    // Rest, whose Who was left empty.
    EXPECT_EQ(combo.currentText(), "<Any Individual>");
    EXPECT_EQ(Outline(ListOf(*window)).size(), 3);
    Choose(*window, combo.controlId(), "Lovelace");
    EXPECT_THAT(Outline(ListOf(*window)), ElementsAre("Write", "Read"));
}

TEST_F(SearchControls, AnAdvancedSearchHoldsUntilASearchControlIsUsed) {
    addThree();
    FormControl advanced =
        RoleControl(CONTROL_TYPE_PUSHBUTTON, advancedSearchControlId, BUTTON_SEARCH_ON_CHANGE);
    advanced.settings.text = "More";
    advanced.function = {setAdvancedSearchFunction};
    const auto window = openForm({nameField(), advanced, results()});
    auto& button = ControlAt<ZEBPushButton>(*window, 2);
    const auto edit = [&](auto step) {
        ui.when("Set Advanced Search", step);
        Click(button);
    };

    edit([&](ZEBFrameWindow& search) {
        // The conditions are alternatives, so meeting one of them is enough, and "lorenz" finds
        // Lorenz because case does not count. The plus sign on the button then marks that an
        // advanced search is in force.
        addAlternative(search, "Turing");
        addAlternative(search, "lorenz");
        Click(search, CMD_OK);
    });
    EXPECT_EQ(button.text(), "More+");
    EXPECT_THAT(Outline(ListOf(*window)), UnorderedElementsAre("Lorenz", "Turing"));

    edit([](ZEBFrameWindow& search) {
        // Cancel discards the clearing, so the view's search still has both alternatives.
        Click(search, CMD_CLEAR_CONDITIONS);
        Click(search, CMD_CANCEL);
    });
    EXPECT_EQ(GetSearchFromView(*window->curView())->orList.size(), 2u);

    // The typed text ends the advanced search; otherwise Lovelace, who meets neither alternative,
    // could not show up.
    Type(ControlAt<ZEBSearchField>(*window, 1), "lov");
    EXPECT_EQ(button.text(), "More");
    EXPECT_THAT(Outline(ListOf(*window)), ElementsAre("Lovelace"));

    // OK on a search without conditions sets no advanced search, so the button gets no plus sign.
    edit([](ZEBFrameWindow& search) { Click(search, CMD_OK); });
    EXPECT_EQ(button.text(), "More");
    EXPECT_FALSE(window->curView()->advancedSearch);
}

TEST_F(SearchControls, AConditionOffersTheFieldsOfItsTypeAndTheComparisonsOfItsField) {
    const auto item = NewItem<ZEBSearchItem>(searchType);
    ZEBSearchConditionSubItem* stored = item->andConditions.addNew();
    stored->itemType = person;
    stored->fieldNum = lastName;
    stored->command = SearchOp::Contains;
    const auto window = openForm({}, Hold(stored));
    auto& commands = Control<ZEBComboBox>(*window, CONDITION_COMMAND_ID);
    EXPECT_EQ(Control<ZEBComboBox>(*window, CONDITION_FIELD_ID).currentText(), "Last");
    EXPECT_EQ(commands.currentText(), "contains");

    // Born does not offer `contains`, so the chosen comparison falls back to `equal to` instead of
    // staying on an entry that is gone.
    Choose(*window, CONDITION_FIELD_ID, "Born");
    EXPECT_EQ(commands.currentText(), "equal to");
    EXPECT_EQ(commands.locateText("contains"), -1);

    // A type number without a definition selects no entry. The record is changed directly, so the
    // window has to be told to display it again.
    stored->itemType = 9999;
    window->displayRec();
    EXPECT_EQ(Control<ZEBComboBox>(*window, CONDITION_TYPE_ID).currentIndex(), -1);
}

TEST_F(SearchControls, RefreshListFindsWhatStartsWithTheTypedText) {
    addThree();
    const auto refresh = [](ZEBRecBrowse& window, FunctionParameters parameters) {
        ZEBFunctionOptions(refreshListFunction, parameters)
            .executeFunction(window.curView(), nullptr, nullptr);
        return Outline(ListOf(window));
    };

    // In this form the type and field come with the function's parameters, and only the text is
    // typed.
    auto window = openForm({RoleControl(CONTROL_TYPE_ENTRY_FIELD, searchConditionControlId),
                            ListControl(contentsControlId, LIST_RELOAD_WITH_RECORD, person)});
    Type(ControlAt<ZEBEntryField>(*window, 1), "lo");
    EXPECT_THAT(refresh(*window, {.recType = person, .additionalInfo = lastName}),
                ElementsAre("Lovelace", "Lorenz"));

    // With empty parameters the function takes type, field and text from the controls. The field's
    // entry is added by hand, with the field number as its handle.
    window = openForm({RoleControl(CONTROL_TYPE_COMBOBOX, typeListControlId, LIST_SOURCE_ITEM_TYPES),
                       RoleControl(CONTROL_TYPE_COMBOBOX, fieldNameControlId),
                       RoleControl(CONTROL_TYPE_ENTRY_FIELD, searchValueControlId),
                       ListControl(searchResultsControlId, 0)});
    ControlAt<ZEBComboBox>(*window, 1).setValue(person);
    auto& fields = ControlAt<ZEBComboBox>(*window, 2);
    fields.select(fields.addAsLastWithHandle("Last", lastName));
    Type(ControlAt<ZEBEntryField>(*window, 3), "tu");
    EXPECT_THAT(refresh(*window, {}), ElementsAre("Turing"));
}

TEST_F(SearchControls, TypingDuringABackgroundLoadEndsWithTheLastSearchsRowsOnly) {
    addCrowd("Lo", 1500);
    addThree();
    const auto window = openForm(
        {nameField(), results(LIST_BACKGROUND_LOAD), RoleControl(CONTROL_TYPE_TEXT, loadingInfoControlId)});
    ZEBItemSelectList& list = ListOf(*window);
    auto& field = ControlAt<ZEBSearchField>(*window, 1);

    // Each wait ends with the first row, so the next text can arrive while a long load is still
    // under way.
    for (const char* text : {"l", "", "lo1", "t", "lo"}) {
        Type(field, text);
        ASSERT_TRUE(WaitUntil([&] { return !list.objects().empty(); }));
    }
    // One more key turns "lo" into "lov", which only Lovelace meets. Settle lets events still
    // queued by the abandoned loads run, so that a late row would show up in the check.
    QTest::keyClicks(&field, "v");
    EXPECT_TRUE(list.isLoading());
    ASSERT_TRUE(WaitUntil([&] { return !list.isLoading(); }));
    Settle();
    EXPECT_THAT(Outline(list), ElementsAre("Lovelace"));
    EXPECT_EQ(ControlAt<QLabel>(*window, 3).text(), "1 record");

    Type(field, "lo");
    // Lodge is stored before the update, so the running load may come across it too. It must count
    // once: 1500 of the crowd, Lovelace, Lorenz and Lodge make 1503.
    list.updateRecInContainer(*FetchItem(addPerson("Lodge")));
    ASSERT_TRUE(WaitUntil([&] { return !list.isLoading(); }));
    EXPECT_EQ(Outline(list).size(), 1503);
}

TEST_F(SearchControls, AWindowMayCloseDuringABackgroundLoad) {
    addCrowd("Lo", 1500);
    auto window = openForm({nameField(), results(LIST_BACKGROUND_LOAD)});
    ListOf(*window).reload();
    // A weak pointer does not keep the search alive itself, so it expires only if the interrupted
    // load lets go of the search as well.
    const std::weak_ptr<ZEBSearch> search = ListOf(*window).search();
    ASSERT_TRUE(ListOf(*window).isLoading());
    window.reset();
    Settle();
    EXPECT_TRUE(search.expired());
}

}  // namespace
