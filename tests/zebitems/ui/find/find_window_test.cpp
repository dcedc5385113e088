/*
 * Drives the find window from the typed text to the record, list or folder that it ends in. A step
 * given to `ui.when` runs while the window with that title is up, so it has to be registered
 * before the click or call that opens the window; nested steps let one test work the finder and
 * the browse window together. Expected messages are announced before the action that causes them,
 * and `ui.beeps` tells a move without a match from a successful one.
 */
#include "tests/support/finding_fixture.h"
#include "tests/support/folder_helpers.h"
#include "tests/support/starter_fixture.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/ui/find/find_item.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebprog/ui/entry_field.h"

namespace {

using testing::ElementsAre;

class FindWindow : public FindingTest {
protected:
    void SetUp() override {
        FindingTest::SetUp();
        // Two names start with "Lo", with Turing between them and Hopper after them, so a step
        // from match to match can be told from a step from record to record. The tests rely on
        // this order.
        for (const char* name : {"Lovelace", "Turing", "Lorenz", "Hopper"}) addPerson(name);
    }

    FormControl lastNameSearch() const {
        return {{.controlType = CONTROL_TYPE_SEARCH_FIELD},
                {noFunction, {.recType = person, .additionalInfo = lastName}}};
    }

    /// Runs `step` in a find window whose form has these controls.
    void find(const std::vector<FormControl>& controls, const std::function<void(ZEBRecBrowse&)>& step,
              RecType type = findAnyType) {
        const auto rec = NewItem(type);
        // Registered first, because FindItem returns only after the window has ended.
        // RC_NOT_LOADED is the result for steps that never confirm with OK.
        ui.when<ZEBRecBrowse>("Find Items", step);
        EXPECT_EQ(FindItem(*rec, {.view = makeForm(controls, *rec)}), RC_NOT_LOADED);
    }

    static void typeFirst(ZEBRecBrowse& window, const ZEBString& text) {
        Type(ControlAt<ZEBEntryField>(window, 1), text);
    }
    static ZEBString shown(const ZEBRecBrowse& window) { return window.curRec()->getField(lastName); }
    static bool canStep(const ZEBRecBrowse& window) { return window.commandButton(CMD_NEXT)->isEnabled(); }
};

TEST_F(FindWindow, NextMovesTheBrowseWindowFromMatchToMatch) {
    find({lastNameSearch()}, [&](ZEBRecBrowse& finder) {
        EXPECT_FALSE(canStep(finder));
        messages.expectMessage("You must select First or Last before perfoming Prev or Next.");
        // The button is disabled, so the command is sent straight to the window to reach its own
        // check.
        SendCommand(&finder, CMD_NEXT);
        typeFirst(finder, "nobody");
        Click(finder, CMD_FIRST);
        EXPECT_EQ(ui.beeps, 1);

        ui.when<ZEBRecBrowse>("Browse Items", [&](ZEBRecBrowse& browse) {
            EXPECT_EQ(shown(browse), "Lovelace");
            // From Lovelace the next match skips Turing and gives Lorenz. The second Next finds no
            // further match, so it beeps and the count goes from 1 to 2.
            Click(finder, CMD_NEXT);
            EXPECT_EQ(shown(browse), "Lorenz");
            Click(finder, CMD_NEXT);
            EXPECT_EQ(ui.beeps, 2);

            // The browse window's own Next ignores the search and goes from Lorenz to Hopper. Prev
            // in the finder starts from the record on show, although Hopper is no match itself,
            // and gets back to Lorenz.
            Click(browse, CMD_NEXT);
            EXPECT_EQ(shown(browse), "Hopper");
            Click(finder, CMD_PREV);
            EXPECT_EQ(shown(browse), "Lorenz");
        });
        typeFirst(finder, "lo");
        Click(finder, CMD_FIRST);
        EXPECT_FALSE(canStep(finder));
    });
}

TEST_F(FindWindow, ARecordNumberOpensThatRecordWhateverTheMove) {
    const RecNum minutes = addRecord(note, {"Minutes"})->recNum;
    const auto step = [&](ZEBRecBrowse& finder) {
        typeFirst(finder, "twelve");
        messages.expectMessage("The text in this field is not valid.  Enter a record number such as 12.");
        SendCommand(&finder, CMD_FIRST);
        EXPECT_EQ(ui.beeps, 0);

        ui.when<ZEBRecBrowse>("Browse Items",
                              [&](ZEBRecBrowse& browse) { EXPECT_EQ(shown(browse), "Minutes"); });
        typeFirst(finder, ZEBString::number(minutes));
        // Nothing has been found yet, which would stop Next in a search by condition; a record
        // number needs no starting point.
        SendCommand(&finder, CMD_NEXT);
    };
    find({RoleControl(CONTROL_TYPE_ENTRY_FIELD, recNumControlId)}, step, findRecNumType);
}

TEST_F(FindWindow, ATemplateMovesTheWindowThatAskedForIt) {
    const auto browse = openForm({}, FetchItem(addPerson("Babbage")));
    ui.when<ZEBRecBrowse>("Find Items", [&](ZEBRecBrowse& finder) {
        // The window that asked already shows a record, so there is a place to step from before
        // First or Last is used.
        EXPECT_TRUE(canStep(finder));
        typeFirst(finder, "Lo*");
        Click(finder, CMD_LAST);
        EXPECT_EQ(shown(*browse), "Lorenz");
        Click(finder, CMD_PREV);
        EXPECT_EQ(shown(*browse), "Lovelace");

        // `born` is a field number and serves as the position of the control too, so this relies
        // on the order of the fields in the template.
        Type(ControlAt<ZEBEntryField>(finder, born), "soon");
        messages.expectMessage("a date");
        Click(finder, CMD_NEXT);
        EXPECT_EQ(shown(*browse), "Lovelace");
    });
    SendCommand(browse.get(), CMD_FIND);
}

TEST_F(FindWindow, EnterListsTheResultsInTheFormsOwnList) {
    find({lastNameSearch(), ListControl(0, LIST_BACKGROUND_LOAD)}, [&](ZEBRecBrowse& finder) {
        typeFirst(finder, "lo");
        PressKey(finder, Qt::Key_Return);
        // Enter only starts the background load, and rows read before its end could be incomplete.
        ASSERT_TRUE(WaitUntil([&] { return !ListOf(finder).isLoading(); }));
        EXPECT_THAT(Outline(ListOf(finder)), ElementsAre("Lovelace", "Lorenz"));
    });
}

using StarterFind = StarterTest;

TEST_F(StarterFind, ResultsOfATemplateOpenInAWindowOfTheirOwn) {
    UiDriver ui;
    const RecType note = typeNamed("Note");
    addRecord(note, {"Minutes"});
    addRecord(note, {"Agenda"});
    ui.when<ZEBRecBrowse>("Find Items", [&](ZEBRecBrowse& finder) {
        ui.when<ZEBRecBrowse>("Show Window", [](ZEBRecBrowse& results) {
            ASSERT_TRUE(WaitUntil([&] { return !ListOf(results).objects().empty(); }));
            EXPECT_THAT(Outline(ListOf(results)), ElementsAre("Agenda"));
        });
        Type(*finder.focusWidget(), "A*");
        Click(finder, CMD_SHOW_RESULTS);
    });
    FindItem(*ZEBItemDef::find(note), RecNum{0}, {.fromTemplate = true});
}

TEST_F(FindWindow, AnOpenResultsFolderShowsTheNewResults) {
    AFolderWindow mainWindow(MAIN_WINDOW_ID, nullptr);
    program.mainWindow = &mainWindow;
    mainWindow.finishSetup(FetchItem<AFolder>(mainFolderNum));

    find({lastNameSearch()}, [&](ZEBRecBrowse& finder) {
        // Two matches, then one, then none. The results folder stays open between the passes, so
        // each later count also shows that the rows of the search before are gone.
        for (const auto& [text, count] : {std::pair{"lo", 2}, {"h", 1}, {"nobody", 0}}) {
            typeFirst(finder, text);
            Click(finder, CMD_FIND_RESULTS);
            Settle();
            const AFolderWindow* results = AFolderWindow::getFolderWindowIfOpen(searchResultsFolderNum);
            ASSERT_TRUE(results);
            EXPECT_EQ(results->container()->model()->rowCount(), count);
        }
    });
    // Windows are closed and their pending events handled while `mainWindow` still exists. The
    // pointer in `program` is cleared afterwards, or it would outlive the local object.
    EXPECT_TRUE(CloseAllWindows(&mainWindow));
    Settle();
    program.mainWindow = nullptr;
}

TEST_F(FindWindow, AStoredSearchIsUsedAsItWasSaved) {
    const auto item = NewItem<ZEBSearchItem>(searchType);
    ZEBSearchConditionSubItem* condition = item->andConditions.addNew();
    condition->itemType = person;
    condition->fieldNum = lastName;
    condition->value = "Hopper";
    ASSERT_EQ(item->save(), RC_OK);

    RecordingHelp help;
    ui.when("Find Items", [&](ZEBFrameWindow& finder) {
        ui.when<ZEBRecBrowse>("Browse Items",
                              [](ZEBRecBrowse& browse) { EXPECT_EQ(shown(browse), "Hopper"); });
        Click(finder, CMD_FIRST);
        Click(finder, CMD_CONTEXT_HELP);
    });
    ZEBFunctionOptions(findItemFunction, {.recType = searchType, .recNum = item->recNum})
        .executeFunction(nullptr, nullptr, nullptr);
    // This window has no stored search behind it and asks for a different help keyword, which
    // comes second in the list below.
    find({lastNameSearch()}, [](ZEBRecBrowse& finder) { Click(finder, CMD_CONTEXT_HELP); });
    EXPECT_THAT(help.requests, ElementsAre("keyword SearchItem", "keyword FindRecordButton"));
}

// OK hands the search to the form that asked for it. Here none did, so the check reports, yet the
// window ends and FindItem returns RC_OK. The `find` helper expects RC_NOT_LOADED and so does not
// fit.
TEST_F(FindWindow, OkWithoutAFormThatAskedForASearchSaysSoAndEndsTheWindow) {
    const auto rec = NewItem(findAnyType);
    ui.when<ZEBRecBrowse>("Find Items", [&](ZEBRecBrowse& finder) {
        typeFirst(finder, "lo");
        messages.expectCheck("parentView != NULL");
        SendCommand(&finder, CMD_OK);
        EXPECT_TRUE(finder.isDismissed());
    });
    EXPECT_EQ(FindItem(*rec, {.view = makeForm({lastNameSearch()}, *rec)}), RC_OK);
}

TEST_F(FindWindow, FirstAndLastFetchThroughTheDefinitionOfTheFindForm) {
    // A definition may keep its records in a database of its own; the general one would not see them.
    constexpr RecType ledger = 9000;
    auto own = std::make_unique<ZEBItemDef>(
        RecDefInfo{.module = &module, .type = ledger, .name = "Ledger", .prototype = MakeRec<ZEBItem>()},
        nullptr, "ledger.db");
    own->setField(1, {FIELD_TYPE_STRING, "Entry"});
    ASSERT_EQ(own->finishInit(), RC_OK);
    // Taken before the move: only the pointer changes hands, the definition stays where it is, so
    // the reference remains good.
    const ZEBItemDef& def = *own;
    ZEBRecDef::setItemDefList(ledger, std::move(own));
    for (const char* entry : {"Rent", "Rates"}) {
        const auto rec = def.getItem(newItem);
        rec->setField(1, ZEBString(entry));
        ASSERT_EQ(rec->save(), RC_OK);
    }

    const FormControl entrySearch{{.controlType = CONTROL_TYPE_SEARCH_FIELD},
                                  {noFunction, {.recType = ledger, .additionalInfo = 1}}};
    const auto rec = def.getItem(newItem);
    ui.when<ZEBRecBrowse>("Find Items", [&](ZEBRecBrowse& finder) {
        ui.when<ZEBRecBrowse>("Browse Items", [](ZEBRecBrowse& browse) {
            EXPECT_EQ(browse.curRec()->getField(1), ZEBString("Rates"));
        });
        typeFirst(finder, "ra");
        Click(finder, CMD_LAST);
        EXPECT_EQ(ui.beeps, 0);
    });
    EXPECT_EQ(FindItem(*rec, {.view = makeForm({entrySearch}, *rec)}), RC_NOT_LOADED);
}

TEST_F(FindWindow, DoesNotOpenWithoutARecord) {
    // Number 9999 was not given to a record, and without notes there is no first one. No step is
    // registered, as no window should come up.
    EXPECT_EQ(FindItem(*ZEBItemDef::find(person), RecNum{9999}), RC_NOT_FOUND);
    EXPECT_EQ(FindItem(*ZEBItemDef::find(note), firstItem, nullptr), RC_NOT_FOUND);
}

}  // namespace
