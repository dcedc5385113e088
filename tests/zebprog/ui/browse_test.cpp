/*
 * Drives record windows through keys, clicks and commands and compares the shown values with the
 * stored ones. The Browse fixture defines a Person type with nested phones and notes, stores Ada,
 * Bob and Cy, and opens windows that walk them by a shared search. Each window shows its record
 * through a Form, and a Listener writes down the handler calls in order. Questions are announced
 * to the message log before the action that raises them, so an expected answer has to be set up
 * first.
 */
#include <gmock/gmock.h>

#include "tests/support/data_fixture.h"
#include "tests/support/ui_driver.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/search/item_search.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/rec_number_window.h"
#include "zebprog/ui/view_window.h"

namespace {

using testing::ElementsAre;

enum Field { nameField = 1, bornField, phonesField };
enum ControlId { nameId = 9101, bornId, hiddenId };

/// Taller than its window, with the date out of sight at the bottom.
struct Form : ZEBRecView {
    Form() : ZEBRecView(nullptr, 0, nullptr) {}

    void initControls(ZEBViewWindow& window) override {
        window.setViewWindowSize(400, 900);
        // Rectangles count from the bottom, so 860 lies near the top of the 900 units and the date
        // at 10 near the foot, outside the window.
        auto* name = new ZEBEntryField(At(&window, nameId, {10, 860, 200, 24}), {.notifiesChanges = true});
        auto* hidden = new ZEBCheckBox(At(&window, hiddenId, {10, 830, 200, 24}), {.mask = STATUS_HIDDEN});
        auto* born = new ZEBEntryField(At(&window, bornId, {10, 10, 200, 24}));
        setControlInfo(1, {.control = name, .field = nameField});
        setControlInfo(2, {.control = hidden, .field = FIELD_NUM_STATUS});
        setControlInfo(4, {.control = born, .field = bornField});
    }
};

struct Listener : ZEBBrowseHandler {
    // Notes the name the record holds at this moment, which shows that the input has already been
    // taken into it. An answer other than RC_OK stops the save.
    ResultCode beforeSave(ZEBRec& rec) override {
        heard << "before " + rec.getField(nameField);
        return answer;
    }
    void saveFailed(ZEBRec&) override { heard << "failed"; }
    void recSaved(ZEBRec&, SaveKind kind) override {
        // The kind is used as an index, so this list must follow the order of SaveKind.
        heard << QStringList{"added", "changed", "deleted", "accepted"}[static_cast<int>(kind)];
    }
    void controlChanged(QWidget*) override { heard << "control"; }
    void initNewRec(ZEBRecView& view, ZEBRec& rec) override {
        heard << "new";
        rec.setField(bornField, ZEBDate(1, 2, 2003));
        // The date was set in the record alone, and showing the values brings it into the form.
        // Defaults set this way do not count as a change.
        view.showValues(rec);
    }

    QStringList heard;
    ResultCode answer = RC_OK;
};

class Browse : public DataTest {
protected:
    static constexpr auto question = "save your changes";

    void SetUp() override {
        DataTest::SetUp();
        // An array field names the type of its elements in setting2, so the types are defined from
        // the inside out: Note, Phone, Person. Phone repeats the string, date, array order of
        // Person, so the same Form and field numbers serve both.
        const RecType phone =
            defineType("Phone", {{FIELD_TYPE_STRING, "Number"},
                                 {FIELD_TYPE_DATE, "Since"},
                                 {.type = FIELD_TYPE_ARRAY,
                                  .setting2 = ZEBInt(defineType("Note", {{FIELD_TYPE_STRING, "Text"}}))}});
        person =
            defineType("Person", {{.type = FIELD_TYPE_STRING, .name = "Name", .specialId = iconTextFieldId},
                                  {FIELD_TYPE_DATE, "Born"},
                                  {.type = FIELD_TYPE_ARRAY, .name = "Phones", .setting2 = ZEBInt(phone)}});
        for (const char* name : {"Ada", "Bob", "Cy"}) numbers.push_back(addRecord(person, {name})->recNum);
        search = ZEBItemDef::find(person)->defaultSearch();
    }
    void TearDown() override {
        // The windows hold a plain pointer to the search, so they go before it, and both go before
        // the fixture takes the data down.
        windows.clear();
        search.reset();
        DataTest::TearDown();
    }

    /// Shows a window without running it, so that the test goes on beside it.
    ZEBRecBrowse& open(RecPtr<> rec, std::uint32_t options = BROWSE_ITEMS_OPTIONS,
                       ZEBRecView* parent = nullptr) {
        // A sub-record lives in its owner's array and has no search to walk. This must be worked
        // out before rec is moved into the setup below.
        ZEBSearch* walk = rec->isSubRec() ? nullptr : search.get();
        // The vector owns the windows through pointers, so this reference stays valid when a later
        // open makes the vector grow.
        auto& window = *windows.emplace_back(std::make_unique<ZEBRecBrowse>(BrowseSetup{
            .id = BROWSE_ITEMS_WINDOW_ID,
            .title = "Browse Items",
            .rec = std::move(rec),
            .options = options,
            .view = std::make_unique<Form>(),
            .search = walk,
            .parentView = parent,
        }));
        window.browseHandlers.push(listener);
        window.displayRec();
        window.show();
        return window;
    }
    // Fetches a record object apart from the one a window holds, so tests use it to look at the
    // stored state or to act as a second user.
    RecPtr<> ada() { return FetchItem(numbers[0]); }
    static ZEBString shown(QWidget& window, int id = nameId) { return Control<QLineEdit>(window, id).text(); }
    static ZEBString stored(RecNum number) { return FetchItem(number)->getField(nameField); }

    UiDriver ui;
    RecType person = 0;
    std::vector<RecNum> numbers;
    std::unique_ptr<ZEBItemSearch> search;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::vector<std::unique_ptr<ZEBRecBrowse>> windows;
};

TEST_F(Browse, KeysWalkTheSearchAndOnlyTheShownRecordIsInUse) {
    const RecPtr<> first = ada();
    // Window and test hold the same object here, so first shows when the window takes the record
    // into use and lets it go.
    ZEBRecBrowse& window = open(Hold(first.get()));
    EXPECT_TRUE(first->isInUse());
    const std::pair<Qt::Key, const char*> steps[] = {{Qt::Key_Left, "Ada"}, {Qt::Key_Right, "Bob"},
                                                     {Qt::Key_End, "Cy"},   {Qt::Key_Right, "Cy"},
                                                     {Qt::Key_Left, "Bob"}, {Qt::Key_Home, "Ada"}};
    for (const auto& [key, name] : steps) {
        PressKey(window, key, Qt::AltModifier);
        EXPECT_EQ(shown(window), name);
        EXPECT_EQ(window.windowTitle(), ZEBString("Browse Items - ") + name);
        EXPECT_TRUE(window.curRec()->isInUse());
    }
    // The two beeps come from Left at the first record and Right at the last, where the window
    // stays on its record.
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_FALSE(first->isInUse());
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.curRec()->isInUse());
}

TEST_F(Browse, ANewRecordGetsItsDefaultsAndHandlersHearEachMoment) {
    ZEBRecBrowse& window = open(ada());
    Click(window, CMD_NEW);
    EXPECT_EQ(shown(window, bornId), ZEBDate(1, 2, 2003).text());
    // The date from initNewRec is already in the form, yet nothing counts as changed until the
    // user types.
    EXPECT_FALSE(window.hasRecChanged());
    Type(window, nameId, "Di");
    Click(window, hiddenId);
    PressKey(window, Qt::Key_S, Qt::ControlModifier);
    const RecNum number = window.curRec()->recNum;
    EXPECT_EQ(FetchItem(number)->status, STATUS_HIDDEN);
    EXPECT_TRUE(window.curRec()->isInUse());

    Type(window, nameId, "Dido");
    PressKey(window, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(window.isDismissed());
    EXPECT_EQ(stored(number), "Dido");
    // The check box was made without notifiesChanges, so the click on it leaves no "control" in
    // this list. The second save is "changed" because the first one gave the record its number.
    EXPECT_THAT(listener->heard,
                ElementsAre("new", "control", "before Di", "added", "control", "before Dido", "changed"));
}

TEST_F(Browse, LeavingAChangedRecordAsksFirst) {
    const struct {
        MsgAnswer answer;
        const char* shown;
        const char* stored;
    } cases[] = {{MSG_CANCEL, "Adele", "Ada"}, {MSG_NO, "Bob", "Ada"}, {MSG_YES, "Bob", "Adele"}};
    for (const auto& each : cases) {
        ZEBRecBrowse& window = open(ada());
        Type(window, nameId, "Adele");
        messages.expectMessage(question, each.answer);
        Click(window, CMD_NEXT);
        EXPECT_EQ(shown(window), each.shown);
        EXPECT_EQ(stored(numbers[0]), each.stored);
        // Destroying the window, unlike closing it, raises no question about the input that
        // MSG_CANCEL left behind.
        windows.clear();
    }
}

TEST_F(Browse, BadInputIsNamedBroughtIntoSightAndKept) {
    ZEBRecBrowse& window = open(ada());
    // The date is typed first so that the focus is on the name when saving fails. Finding it on
    // the date afterwards proves that the window moved it there.
    Type(window, bornId, "someday");
    Type(window, nameId, "Adele");
    messages.expectMessage(question, MSG_YES);
    messages.expectMessage("\"Born\" is not valid.  Enter a date");
    EXPECT_FALSE(window.close());
    EXPECT_EQ(WindowId(window.focusWidget()), bornId);
    // The date lies below the visible part, so this holds only if the form was scrolled to it.
    EXPECT_FALSE(window.focusWidget()->visibleRegion().isEmpty());
    EXPECT_EQ(shown(window, bornId), "someday");
    // One faulty field keeps the valid ones out of the record too, so it is not left half updated.
    EXPECT_EQ(window.curRec()->getField(nameField), "Ada");
}

TEST_F(Browse, ASaveThatFailsKeepsTheInputAndUndoesTheHandlersThatPrepared) {
    ZEBRecBrowse& window = open(ada());
    const auto refuser = std::make_shared<Listener>();
    refuser->answer = RC_REFUSED;
    window.browseHandlers.push(refuser);
    const auto viewsOwn = std::make_shared<Listener>();
    window.curView()->viewWindow()->browseHandlers.push(viewsOwn);
    Control<QLineEdit>(window, nameId).setText("Adele");
    EXPECT_EQ(window.save(), RC_NOT_LOADED);
    // The view's handlers are asked before the window's, and among those the one pushed last comes
    // first. So viewsOwn had agreed and is told of the failure, refuser caused it and is not told,
    // and listener was not reached.
    EXPECT_THAT(viewsOwn->heard, ElementsAre("control", "before Adele", "failed"));
    EXPECT_THAT(refuser->heard, ElementsAre("control", "before Adele"));

    window.browseHandlers.remove(refuser.get());
    // A second copy of Ada is saved first, so the window's own save meets a record that has
    // changed since it was loaded and must not overwrite it.
    const RecPtr<> rival = ada();
    rival->setField(nameField, "Rival");
    ASSERT_EQ(rival->save(), RC_OK);
    messages.expectMessage("changed");
    SendCommand(&window, CMD_OK);
    EXPECT_FALSE(window.isDismissed());
    EXPECT_TRUE(window.hasRecChanged());
    EXPECT_EQ(shown(window), "Adele");
    EXPECT_EQ(stored(numbers[0]), "Rival");
    // These entries come from the second save alone, since the refused one stopped before this
    // handler.
    EXPECT_THAT(listener->heard, ElementsAre("control", "before Adele", "failed"));
}

TEST_F(Browse, ACopyIsUnsavedAndKeepsItsValues) {
    ZEBRecBrowse& window = open(ada());
    Click(window, CMD_COPY);
    // Ada has no date, and a copy does not pass through initNewRec, which would have filled in 1
    // February 2003.
    EXPECT_EQ(shown(window, bornId), "");
    // Nothing was typed, but the copy itself is unsaved, so leaving it raises the question.
    messages.expectMessage(question, MSG_YES);
    PressKey(window, Qt::Key_Escape);
    EXPECT_GT(window.curRec()->recNum, numbers.back());
    EXPECT_EQ(stored(window.curRec()->recNum), "Ada");
}

TEST_F(Browse, ADeletedRecordIsOpenedByNumberAndUndeletedAsItWasStored) {
    ZEBRecBrowse& window = open(FetchItem(numbers[2]));
    Type(window, nameId, "Unsaved");
    // Takes the typed name into the record without storing it. Undeleting must bring back "Cy" all
    // the same, so it cannot simply save what the window held.
    ASSERT_EQ(window.loadRecFromDisplay(), RC_OK);
    messages.expectMessage("delete this record", MSG_NO);
    Click(window, CMD_DELETE);
    EXPECT_TRUE(FetchItem(numbers[2]));
    messages.expectMessage("delete this record", MSG_YES);
    Click(window, CMD_DELETE);
    EXPECT_FALSE(FetchItem(numbers[2]));
    // Cy was the last record, so the window falls back to the one before.
    EXPECT_EQ(shown(window), "Bob");

    messages.expectMessage("no record with the number 99999");
    EXPECT_EQ(window.openRec(99999), RC_NOT_FOUND);
    // The dialog's answer is registered before the menu item that opens it, and the line end in
    // the typed text confirms the number.
    ui.when("Go to Record", [&](ZEBFrameWindow& dialog) {
        Type(dialog, REC_NUMBER_FIELD_ID, ZEBString::number(numbers[2]) + '\n');
    });
    ChooseMenuItem(window, CMD_GO_TO_RECORD);
    // A deleted record can be looked at but not edited until it is undeleted, which the handlers
    // hear as "changed".
    EXPECT_TRUE(Control<QLineEdit>(window, nameId).isReadOnly());
    Click(window, CMD_UNDELETE);
    EXPECT_FALSE(Control<QLineEdit>(window, nameId).isReadOnly());
    EXPECT_EQ(stored(numbers[2]), "Cy");
    EXPECT_THAT(listener->heard, ElementsAre("control", "deleted", "changed"));
}

TEST_F(Browse, ARecordInUseElsewhereAndItsSubRecordsAreOnlyShown) {
    // Stands in for a record that is held elsewhere: loading works, but taking it into use fails,
    // so the window shows it without accepting input.
    struct Contested : ZEBItem {
        ResultCode use() override { return RC_IN_USE; }
    };
    auto rec = MakeRec<Contested>();
    rec->setItemDefAndInitItem(ZEBItemDef::find(person));
    ASSERT_EQ(rec->load(numbers[0]), RC_OK);
    ZEBRecBrowse& window = open(Hold(rec.get()));
    Type(window, nameId, "Adele");
    EXPECT_EQ(shown(window), "Ada");
    EXPECT_TRUE(window.statusText().contains("in use"));
    EXPECT_FALSE(window.menuItem(CMD_DELETE)->isEnabled());

    // The new phone belongs to an owner that could not be taken into use, so saving the phone is
    // refused as well.
    ZEBRecBrowse& phone = open(rec->arrayField(phonesField)->getItem(newItem), BROWSE_SUB_ITEMS_OPTIONS);
    messages.expectMessage(ZEBMsg::text(MsgId::recordIsReadOnly));
    EXPECT_EQ(phone.save(), RC_NOT_LOADED);
}

TEST_F(Browse, SubRecordsWaitForTheirOwnerAndEachLevelDropsItsOwnChanges) {
    ZEBRecBrowse& owner = open(ada());
    // Refers to the array inside the record the owner window holds, so it shows what the
    // sub-windows hand back before anything is stored.
    ZEBRecArray& phones = *owner.curRec()->arrayField(phonesField);
    ZEBRecBrowse& adding = open(phones.getItem(newItem), BROWSE_SUB_ITEMS_OPTIONS);
    Type(adding, nameId, "555\n");
    EXPECT_TRUE(adding.isDismissed());
    ASSERT_EQ(phones.count(), 1);
    // Saving the phone put it into the owner's record in memory. The stored Ada gets it when the
    // owner is saved.
    EXPECT_TRUE(ada()->arrayField(phonesField)->isEmpty());

    ZEBRecBrowse& editing = open(phones.getItem(firstItem), BROWSE_SUB_ITEMS_OPTIONS);
    EXPECT_FALSE(editing.hasRecChanged());
    // Adds the note to the record directly, past the form, so the question shows that changes in
    // nested arrays are noticed too.
    addSubRecord(*editing.curRec(), phonesField, {"a note"});
    messages.expectMessage(question, MSG_NO);
    EXPECT_TRUE(editing.close());
    // Answering no drops the note added in this window but keeps the phone, which an earlier
    // window had already handed to the owner.
    EXPECT_TRUE(phones.at(1)->arrayField(phonesField)->isEmpty());
    EXPECT_EQ(phones.at(1)->getField(nameField), "555");

    messages.expectMessage(question, MSG_NO);
    EXPECT_TRUE(owner.close());
    EXPECT_TRUE(owner.curRec()->arrayField(phonesField)->isEmpty());
}

TEST_F(Browse, ASubViewHandsItsValuesBackBeforeItsCallerMovesOn) {
    ZEBRecBrowse& caller = open(ada());
    // Both windows work on the same record object, and the caller's view is named as the parent
    // that has to wait for this one.
    ZEBRecBrowse& subView =
        open(Hold(caller.curRec()), SINGLE_FORM_OPTIONS | BROWSE_SUB_VIEW, caller.curView());
    Type(subView, nameId, "Adele");
    // The first question comes from the sub view, whose input goes back to the caller. The second
    // comes from the caller, which now has a change of its own and stays where it is.
    messages.expectMessage(question, MSG_YES);
    messages.expectMessage(question, MSG_CANCEL);
    Click(caller, CMD_NEXT);
    EXPECT_TRUE(subView.isDismissed());
    // Handing values back is "accepted" and not "changed", because nothing is stored until the
    // caller saves.
    EXPECT_EQ(listener->heard.last(), "accepted");
    EXPECT_EQ(stored(numbers[0]), "Ada");
    EXPECT_TRUE(caller.curRec()->isInUse());

    ASSERT_EQ(caller.save(), RC_OK);
    EXPECT_EQ(stored(numbers[0]), "Adele");
}

TEST_F(Browse, WindowsThatOnlyCarryAFormAskNothingAndOfferOnlyWhatFits) {
    const std::vector<CommandId> all = {CMD_OK,   CMD_SAVE,       CMD_NEW,      CMD_DELETE,
                                        CMD_NEXT, CMD_CATEGORIZE, CMD_NEXT_DAY, CMD_CLEAR_CONDITIONS};
    const struct {
        std::uint32_t options;
        std::vector<CommandId> offered;
    } cases[] = {
        {SHOW_WINDOW_OPTIONS, {CMD_SAVE}},
        {SHOW_WINDOW_OPTIONS | BROWSE_DAY_STEPS, {CMD_SAVE, CMD_NEXT_DAY}},
        {FIND_WINDOW_OPTIONS, {CMD_NEXT}},
        {FIND_WINDOW_OPTIONS | BROWSE_FIND_ONE, {}},
        {ADVANCED_SEARCH_OPTIONS | BROWSE_CONDITIONS_FORM, {CMD_OK, CMD_CLEAR_CONDITIONS}},
        {PRINT_WINDOW_OPTIONS, {}},
    };
    for (const auto& [options, offered] : cases) {
        ZEBRecBrowse& window = open(NewItem(person), options);
        std::vector<CommandId> inMenu = all;
        // Erasing keeps the order of the list, so the commands in each offered list must stand in
        // the same order as in all.
        std::erase_if(inMenu, [&](CommandId id) { return !window.menuItem(id); });
        EXPECT_EQ(inMenu, offered) << std::hex << options;
        Type(window, nameId, "Nobody");
        // The typed name would raise the question in a browse window. Here none is expected, and
        // the record number of 0 shows that nothing was saved.
        EXPECT_TRUE(window.close());
        EXPECT_EQ(window.curRec()->recNum, 0u);
    }
}

}  // namespace
