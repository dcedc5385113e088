/*
 * Covers the ways in which a record gets linked to the one shown in a form: the link window, a new
 * record, a selected row and the choice of a combo box. The fixture keeps a form open on the note
 * agenda and shares the record object with it, so tests can look at either. A new link shows in
 * the form's list at once. The matching link in the other record is checked after the form has
 * been saved.
 */
#include "tests/support/finding_fixture.h"
#include "tests/support/starter_fixture.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebitems/ui/link/link_details_window.h"
#include "zebitems/ui/link/link_window.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Linking : public FindingTest {
protected:
    void SetUp() override {
        FindingTest::SetUp();
        ada = addPerson("Lovelace");
        agenda = addRecord(note, {"Agenda"});
        window = openForm({ListControl(linkListControlId, LIST_RELOAD_WITH_RECORD)}, Hold(agenda.get()));
    }
    // The form goes before the record it shows, and Settle runs what is still pending while the
    // base fixture is up.
    void TearDown() override {
        window.reset();
        agenda.reset();
        Settle();
        FindingTest::TearDown();
    }

    // The caller's view tells the function which form, list and parent form it works on.
    static void run(const ZEBRecBrowse& caller, const ZEBFunctionOptions& function) {
        function.executeFunction(caller.curView(), nullptr, nullptr);
    }
    QStringList links() const { return Outline(ListOf(*window)); }

    RecNum ada = 0;
    RecPtr<ZEBItem> agenda;
    std::unique_ptr<ZEBItemBrowseWindow> window;
};

TEST_F(Linking, TheLinkWindowLinksTheRecordThatWasOpenedLast) {
    ZEBLinkWindow* linker = OpenLinkWindow(*window->curView());
    // Opened after the link window, so this is the record that OK links, not the agenda behind it.
    const auto other = openForm({}, FetchItem(ada));
    messages.expectMessage("Linked to Rec# " + ZEBString::number(ada));
    Click(*linker, CMD_OK);
    EXPECT_THAT(links(), ElementsAre("Individual", ">Lovelace"));
    EXPECT_TRUE(linker->isVisible());

    ASSERT_EQ(window->save(), RC_OK);
    EXPECT_TRUE(FetchItem(ada)->linkList.findLink(agenda->recNum));
}

TEST_F(Linking, TheLinkWindowsTickLeavesTheFocusWhereTheUserIs) {
    OpenLinkWindow(*window->curView());
    const auto other = openForm({}, FetchItem(ada));
    other->activateWindow();
    auto& field = ControlAt<ZEBEntryField>(*other, lastName);
    field.setFocus();
    // Focus arrives through the event loop. Without this wait the later check could fail for a
    // reason that has nothing to do with the link window.
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == &field; }));
    QTest::qWait(1500);
    EXPECT_EQ(QApplication::focusWidget(), &field);
    EXPECT_EQ(QApplication::activeWindow(), other.get());
}

TEST_F(Linking, TheLinkWindowRefusesWhatCannotBeLinked) {
    ZEBLinkWindow* linker = OpenLinkWindow(*window->curView());
    // No form has been opened since the link window, so the showing record is still the agenda
    // itself.
    messages.expectMessage("link a record to itself");
    EXPECT_EQ(linker->LinkShowingRecord(), RC_REFUSED);

    auto other = openForm({}, NewItem(person));
    messages.expectMessage("has not been saved");
    EXPECT_EQ(linker->LinkShowingRecord(), RC_REFUSED);

    // A phone is a sub-record of its owner and does not count as a record that can be linked.
    const auto owner = FetchItem(addPerson("Turing", {}, {"111"}));
    other = openForm({}, Hold(owner->arrayField(phones)->at(1)));
    messages.expectMessage("no valid record to link is showing");
    EXPECT_EQ(linker->LinkShowingRecord(), RC_NOT_FOUND);

    // Once the last opened form is gone, the link window does not fall back on the agenda's form:
    // the message is about no record, not about linking to itself.
    other.reset();
    messages.expectMessage("no valid record to link is showing");
    EXPECT_EQ(linker->LinkShowingRecord(), RC_NOT_FOUND);
    EXPECT_TRUE(agenda->linkList.isEmpty());
}

TEST_F(Linking, TheLinkWindowClosesWithItsForm) {
    // QPointer becomes null when the widget is deleted, so this tells a destroyed window from one
    // that is merely hidden.
    const QPointer<QWidget> linker = OpenLinkWindow(*window->curView());
    window->requestClose();
    Settle();
    EXPECT_FALSE(linker);
}

TEST_F(Linking, DetailsEditTheRelationshipOfTheSelectedLink) {
    ZEBItemSelectList& list = ListOf(*window);
    // The function needs a selected link: no selection and a selected heading are refused with
    // different messages.
    messages.expectMessage("You must select an existing link.");
    run(*window, {showLinkDetailsFunction});
    list.addLinkTo(ada);
    list.selectObject(Row(list, "Individual"));
    messages.expectMessage("(not a heading)");
    run(*window, {showLinkDetailsFunction});

    list.selectObject(Row(list, "Lovelace"));
    // The first round stores Speaker. The second types Guest and cancels, so Speaker must still be
    // there after the save.
    for (const auto& [text, button] : {std::pair{"Speaker", CMD_OK}, {"Guest", CMD_CANCEL}}) {
        ui.when("Link Details", [&](ZEBFrameWindow& details) {
            Type(details, RELATIONSHIP_FIELD_ID, text);
            Click(details, button);
        });
        run(*window, {showLinkDetailsFunction});
    }
    ASSERT_EQ(window->save(), RC_OK);
    EXPECT_EQ(FetchItem(agenda->recNum)->linkList.findLink(ada)->relationship, "Speaker");
}

TEST_F(Linking, ANewRecordIsLinkedOnceItIsSaved) {
    // The handler saves the new person with OK while run is under way, and the link is expected as
    // soon as run returns.
    ui.when<ZEBRecBrowse>("View Item", [](ZEBRecBrowse& view) {
        Type(ControlAt<ZEBEntryField>(view, lastName), "Turing");
        SendCommand(&view, CMD_OK);
    });
    run(*window, {addLinkToNewRecFunction, {.additionalInfo = person}});
    EXPECT_THAT(links(), ElementsAre("Individual", ">Turing"));

    // With FUNCTION_BROWSE_LINKED the same function opens the linked people instead of a new
    // record.
    ui.when<ZEBRecBrowse>("Browse Items", [](ZEBRecBrowse& browse) {
        EXPECT_EQ(browse.curRec()->getField(lastName), "Turing");
    });
    run(*window, {addLinkToNewRecFunction, {.flags = FUNCTION_BROWSE_LINKED, .additionalInfo = person}});

    // In maintenance mode the link records themselves are browsed, not the records they lead to.
    ui.when<ZEBRecBrowse>("Browse SubItems",
                          [](ZEBRecBrowse& browse) { EXPECT_EQ(browse.curRec()->recType(), linkType); });
    run(*window, {browseLinksInMaintModeFunction});
}

TEST_F(Linking, ARowOfAnotherFormIsLinkedOnlyOnce) {
    // The agenda's view is passed as parent, and that is where a row selected in the picker gets
    // linked.
    const auto picker = openForm({ListControl(searchResultsControlId, LIST_RELOAD_WITH_RECORD, person)}, {},
                                 window->curView());
    messages.expectMessage("No record is selected.");
    run(*picker, {linkSelectedFunction});

    ListOf(*picker).selectObject(Row(ListOf(*picker), "Lovelace"));
    run(*picker, {linkSelectedFunction});
    messages.expectMessage("link the same record twice");
    run(*picker, {linkSelectedFunction});
    EXPECT_THAT(links(), ElementsAre("Individual", ">Lovelace"));
}

TEST_F(Linking, TheChoiceOfAComboBoxIsLinkedToItsOwnForm) {
    FormControl names = RoleControl(CONTROL_TYPE_DEFINEABLE_COMBOBOX, businessNameControlId);
    names.settings.linkedType = person;
    const auto form = openForm({names}, Hold(agenda.get()));
    // The extra information names a control and its kind, so the function reads the combo box
    // rather than a list. There is no parent view here, and the link goes to the form's own
    // record.
    const ZEBFunctionOptions link(
        linkSelectedFunction,
        {.additionalInfo = businessNameControlId, .additionalInfo2 = CONTROL_TYPE_DEFINEABLE_COMBOBOX});
    messages.expectMessage("No business record is selected.");
    run(*form, link);

    auto& combo = ControlAt<ZEBComboBox>(*form, 1);
    // The combo box fills some time after the form opens. Its one entry is the person that SetUp
    // added, and setValue picks it by record number.
    ASSERT_TRUE(WaitUntil([&] { return combo.count() == 1; }));
    combo.setValue(ada);
    run(*form, link);
    EXPECT_TRUE(agenda->linkList.findLink(ada));
}

using StarterLinks = StarterTest;

TEST_F(StarterLinks, WhatChangesInTheLinksViewIsSavedWithTheRecord) {
    UiDriver ui;
    const RecNum minutes = addRecord(typeNamed("Note"), {"Minutes"})->recNum;
    ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& view) {
        // Both windows are titled View Item, so the handler for the links view is registered from
        // inside the first one, just before the command that opens it.
        ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& links) {
            Settle();
            EXPECT_THAT(Outline(ListOf(links)), IsEmpty());
            ListOf(links).addLinkTo(minutes);
            // Escape closes the links view but keeps the added link. The outer form then counts as
            // changed, and its OK writes both ends.
            PressKey(links, Qt::Key_Escape);
        });
        SendCommand(&view, CMD_SHOW_LINKS);
        EXPECT_TRUE(view.hasRecChanged());
        SendCommand(&view, CMD_OK);
    });
    RecPtr<> agenda = addRecord(typeNamed("Note"), {"Agenda"});
    ViewItem(agenda);
    EXPECT_TRUE(FetchItem(minutes)->linkList.findLink(agenda->recNum));
}

}  // namespace
