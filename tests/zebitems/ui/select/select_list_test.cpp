/*
 * Exercises the list control in the roles a form can give it: records with sub-records, links, the
 * folder tree, views and business addresses. Helpers send real mouse and drag events, so rows are
 * dragged and dropped as a user would do it. Outline turns the rows into text with one ">" per
 * level, and most tests compare that before and after a change. Lists opened with withRecord load
 * together with their form, while the others wait for loadItems.
 */
#include <QAbstractItemModelTester>
#include <QDrag>

#include "tests/support/finding_fixture.h"
#include "tests/support/folder_helpers.h"
#include "zebitems/model/folder/drag_contents.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebitems/ui/select/rename_heading_window.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t withRecord = LIST_RELOAD_WITH_RECORD;

/// Whether the list took it.
bool Drop(ZEBItemSelectList& list, const DragContents& contents, QPoint at = {5, 100}) {
    // The events keep a pointer to this item, so it must outlive both. A refused enter ends the
    // attempt, because Qt sends no drop to a widget that did not accept the drag.
    const ZEBRecDragItem item(contents);
    QDragEnterEvent enter(at, Qt::CopyAction, &item, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list.viewport(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &item, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list.viewport(), &drop);
    return drop.isAccepted();
}

/// What dragging the row out of the list carries; nullopt when no drag starts. A drag that runs a loop of
/// its own is cancelled from inside it.
std::optional<DragContents> DragOut(ZEBItemSelectList& list, const ZEBString& text) {
    // Selecting the row makes it the current index, from which the press position below is taken.
    list.selectObject(Row(list, text));
    QWidget* surface = list.viewport();
    const QPoint from = list.visualRect(list.currentIndex()).center();
    // Four pixels beyond the start distance, so the last move surely counts as a drag and not as a
    // shaky click.
    const QPoint to = from + QPoint(QApplication::startDragDistance() + 4, 0);
    std::optional<DragContents> carried;
    const auto take = [&] {
        // The running QDrag is a child of the list. The first contents seen are kept, however
        // often this is called.
        const auto* drag = list.findChild<QDrag*>();
        if (drag && !carried) carried = DragContents::from(drag->mimeData());
    };
    // Where a drag runs its own event loop, sending the move below does not return until the drag
    // ends. A timer with no delay still fires in that loop, reads the contents and cancels the
    // drag.
    QTimer insideDrag;
    QObject::connect(&insideDrag, &QTimer::timeout, [&] {
        take();
        QDrag::cancel();
    });
    insideDrag.start(0);
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    // The first move makes ready to drag, the second starts.
    for (const QPoint at : {from + QPoint(1, 0), to}) {
        // A move carries no button of its own; the held left button goes in the separate button
        // state, without which the list would see no drag.
        QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(surface, &move);
    }
    // Where the drag runs no loop, the timer has had no turn yet, and the contents are picked up
    // here.
    take();
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    insideDrag.stop();
    Settle();
    return carried;
}

/// Whether the list takes a row of its own that is dragged out of it and let go over it again; nullopt on a
/// platform whose drags run no loop of their own, where a drag has no source to compare by the time it ends.
std::optional<bool> DropBack(ZEBItemSelectList& list, const ZEBString& text) {
    std::optional<bool> taken;
    QTimer insideDrag;
    QObject::connect(&insideDrag, &QTimer::timeout, [&] {
        const auto* drag = list.findChild<QDrag*>();
        if (drag && !taken) {
            const QPoint at = list.visualRect(list.currentIndex()).center();
            // The drag is still in progress at this point, so the list can recognise itself as the
            // source of the event.
            QDragEnterEvent enter(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(list.viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, {});
            if (enter.isAccepted()) QCoreApplication::sendEvent(list.viewport(), &drop);
            taken = enter.isAccepted() && drop.isAccepted();
        }
        QDrag::cancel();
    });
    insideDrag.start(0);
    // DragOut supplies the mouse work and its result is not needed; the timer above fills taken
    // while the drag runs. If no such loop runs, taken stays empty.
    DragOut(list, text);
    return taken;
}

QStringList Headings(const ZEBItemSelectList& list) {
    QStringList headings;
    for (int column = 0; column < list.model()->columnCount(); ++column) {
        headings << list.model()->headerData(column, Qt::Horizontal).toString();
    }
    return headings;
}

class SelectList : public FindingTest {
protected:
    // Returns the number of the new folder itself, not of the icon that stands for it in the
    // parent.
    static RecNum addFolder(RecNum parent, const ZEBString& name) {
        return StoredIcon(StoreFolder(parent, name)).targetNum();
    }
    static void file(RecNum number, RecNum folder) {
        StoreIcon(folder, IconData::forRecord(*FetchItem(number)));
    }
};

TEST_F(SelectList, ColumnsComeFromTheControlOrElseFromTheFirstSixFields) {
    const FieldType text = FIELD_TYPE_STRING;
    const RecType wide = defineType(
        "Wide", {{text, "A"}, {text, "B"}, {text, "C"}, {text, "D"}, {text, "E"}, {text, "F"}, {text, "G"}});
    // The empty fields show what the outline does with blanks: columns 7, 3 and 2 give "g, c", as
    // field 2 has no text.
    addRecord(wide, {"a", {}, "c", {}, {}, {}, "g"});

    auto window = openForm({ListControl(0, withRecord, wide)});
    EXPECT_THAT(Headings(ListOf(*window)), ElementsAre("A", "B", "C", "D", "E", "F"));
    EXPECT_EQ(ListOf(*window).model()->index(0, 2).data().toString(), "c");

    window = openForm({ListControl(0, withRecord, wide, {7, 3, 2})});
    EXPECT_THAT(Outline(ListOf(*window)), ElementsAre("g, c"));

    // Six columns are the limit. A seventh trips the check, and the list goes on with the first
    // six.
    messages.expectCheck("ColNum < 7");
    window = openForm({ListControl(0, withRecord, wide, {1, 2, 3, 4, 5, 6, 7})});
    EXPECT_EQ(Headings(ListOf(*window)).size(), 6);
}

TEST_F(SelectList, SubRecordsStandBelowTheirRecordAndCannotBeOpened) {
    addPerson("Lovelace", "Ada", {"111", "222"});
    addPerson("Turing");
    const auto window = openForm({ListControl(0, withRecord, person, {1, 2}, phone)});
    ZEBItemSelectList& list = ListOf(*window);
    EXPECT_THAT(Outline(list), ElementsAre("Lovelace, Ada", ">111", ">222", "Turing"));

    // The row of a phone has no window of its own, so opening it ends in a message.
    messages.expectMessage("This item is a subrecord.");
    OpenRow(list, "222");
}

TEST_F(SelectList, RowsFollowWhatIsSavedInTheWindowThatTheyOpen) {
    addPerson("Hopper");
    addPerson("Lovelace");
    const auto window = openForm({ListControl(0, withRecord | LIST_REFRESH_ROW, person, {lastName})});
    ZEBItemSelectList& list = ListOf(*window);
    // The tester watches the model's signals and indexes while rows change, and reports a model
    // that breaks Qt's rules.
    const QAbstractItemModelTester tester(list.model());

    ui.when<ZEBRecBrowse>("Browse Items", [&](ZEBRecBrowse& browse) {
        Type(ControlAt<ZEBEntryField>(browse, lastName), "Murray");
        SendCommand(&browse, CMD_SAVE);
        SendCommand(&browse, CMD_NEW);
        Type(ControlAt<ZEBEntryField>(browse, lastName), "Turing");
        SendCommand(&browse, CMD_SAVE);
        // The renamed row keeps its place, so Murray stands before Lovelace, and the new record is
        // added at the end.
        EXPECT_THAT(Outline(list), ElementsAre("Murray", "Lovelace", "Turing"));

        // From Turing this steps back to Lovelace, which is the record that the delete removes.
        SendCommand(&browse, CMD_PREV);
        // The text leaves out the first letter, so it matches whether or not the message begins
        // with a capital.
        messages.expectMessage("elete", MSG_YES);
        SendCommand(&browse, CMD_DELETE);
    });
    OpenRow(list, "Hopper");
    EXPECT_THAT(Outline(list), ElementsAre("Murray", "Turing"));
}

TEST_F(SelectList, AnOpenedRowStepsThroughTheListedRecordsOnlyWhenTheListSaysSo) {
    addPerson("Lamarr");
    addPerson("Hopper");
    addPerson("Lovelace");
    // Opens one row of a narrowed list, makes one move in the browse window and returns the last
    // name reached. Hopper was added between the two names with L, so a step through the whole
    // type meets it and a step through the search does not.
    const auto next = [&](std::uint32_t options, const ZEBString& opened, CommandId move) {
        const auto window = openForm({ListControl(0, options, person, {lastName})});
        ZEBItemSelectList& list = ListOf(*window);
        auto narrowed = std::make_shared<ZEBItemSearch>(0, person);
        EXPECT_EQ(narrowed->addAndFieldMatch(person, lastName, SearchOp::StartsWith, "L"), RC_OK);
        narrowed->setBestIndex();
        // This list does not load with its form, so the search is set first and loadItems then
        // applies it.
        list.setSearch(narrowed);
        list.loadItems();
        EXPECT_THAT(Outline(list), ElementsAre("Lamarr", "Lovelace"));
        ZEBString reached;
        ui.when<ZEBRecBrowse>("Browse Items", [&](ZEBRecBrowse& browse) {
            SendCommand(&browse, move);
            reached = browse.curRec()->getField(lastName);
        });
        OpenRow(list, opened);
        return reached;
    };
    EXPECT_EQ(next(LIST_BROWSE_SEARCH, "Lamarr", CMD_NEXT), "Lovelace");
    EXPECT_EQ(next(LIST_BROWSE_SEARCH, "Lovelace", CMD_PREV), "Lamarr");
    // Without LIST_BROWSE_SEARCH the window steps through the people as stored, and Hopper comes
    // after Lamarr although the list does not show it.
    EXPECT_EQ(next(0, "Lamarr", CMD_NEXT), "Hopper");
}

TEST_F(SelectList, ARowThatFollowsNoSavesStillGoesWithItsRecordWhenThatIsDeleted) {
    addPerson("Hopper");
    addPerson("Lovelace");
    // LIST_REFRESH_ROW is left out, so the row still reads Hopper after the record was saved as
    // Murray. Deleting the record removes the row all the same.
    const auto window = openForm({ListControl(0, withRecord, person, {lastName})});
    ZEBItemSelectList& list = ListOf(*window);

    ui.when<ZEBRecBrowse>("Browse Items", [&](ZEBRecBrowse& browse) {
        Type(ControlAt<ZEBEntryField>(browse, lastName), "Murray");
        SendCommand(&browse, CMD_SAVE);
        EXPECT_THAT(Outline(list), ElementsAre("Hopper", "Lovelace"));
        messages.expectMessage("elete", MSG_YES);
        SendCommand(&browse, CMD_DELETE);
    });
    OpenRow(list, "Hopper");
    EXPECT_THAT(Outline(list), ElementsAre("Lovelace"));
}

TEST_F(SelectList, LinksStandUnderTheirTypesAndALostOneIsReported) {
    const auto owner = addRecord(note, {"Agenda"});
    owner->addLink(addPerson("Lovelace"));
    owner->addLink(addRecord(note, {"Minutes"})->recNum);
    // There is no record 9999. Loading the list reports this link and leaves it out, and still
    // shows those that come after it.
    owner->addLink(9999, LinkKind::back);
    owner->addLink(addPerson("Turing"));

    messages.expectMessage("A link points to record #9999 but");
    auto window = openForm({ListControl(linkListControlId, withRecord)}, Hold(owner.get()));
    EXPECT_THAT(Outline(ListOf(*window)),
                ElementsAre("Individual", ">Lovelace", ">Turing", "Note", ">Minutes"));

    // Taken away so that the next form does not report it again. The other end is left alone, as
    // there is no record to change.
    owner->linkList.removeLink(9999, BackLink::leave);
    // A list limited to one type needs no headings, so the names stand at the top level and
    // Minutes is missing.
    window = openForm({ListControl(linkListControlId, withRecord, person)}, Hold(owner.get()));
    EXPECT_THAT(Outline(ListOf(*window)), ElementsAre("Lovelace", "Turing"));
}

TEST_F(SelectList, LinksCanBeSortedByDate) {
    const auto owner = addRecord(note);
    owner->addLink(addRecord(person, {"Late", {}, {}, ZEBDate(1, 1, 2000)})->recNum);
    owner->addLink(addRecord(person, {"Early", {}, {}, ZEBDate(1, 1, 1950)})->recNum);
    owner->addLink(addPerson("Undated"));
    const auto window = openForm({ListControl(linkListControlId, 0, person, {lastName})}, Hold(owner.get()));

    // The flag takes effect at the next load. A record without a date comes before the earliest
    // one.
    ListOf(*window).sortByDate = true;
    ListOf(*window).loadItems();
    EXPECT_THAT(Outline(ListOf(*window)), ElementsAre("Undated", "Early", "Late"));
}

TEST_F(SelectList, ADroppedRecordIsLinkedAtBothEndsUntilItsLinkIsRemoved) {
    const RecNum ada = addPerson("Lovelace");
    const auto owner = addRecord(note, {"Agenda"});
    const auto window = openForm({ListControl(linkListControlId, withRecord)}, Hold(owner.get()));
    ZEBItemSelectList& list = ListOf(*window);

    EXPECT_TRUE(Drop(list, {ada, person}));
    // The owner is a valid record, so this drop gets as far as a message. Number 0 and an unknown
    // number are refused outright.
    messages.expectMessage("link a record to itself");
    Drop(list, {owner->recNum, note});
    EXPECT_FALSE(Drop(list, {0, person}));
    EXPECT_FALSE(Drop(list, {9999, person}));
    EXPECT_THAT(Outline(list), ElementsAre("Individual", ">Lovelace"));
    ASSERT_EQ(window->save(), RC_OK);
    // The save has written the link back to the owner into the dropped record.
    EXPECT_TRUE(FetchItem(ada)->linkList.findLink(owner->recNum));

    Settle();
    list.selectObject(Row(list, "Individual"));
    // A heading is not a link, so deleting it just beeps. Deleting the row below takes the link
    // out of the list, and the following save clears the other end.
    SendCommand(&list, CMD_DELETE);
    EXPECT_EQ(ui.beeps, 1);
    list.selectObject(Row(list, "Lovelace"));
    SendCommand(&list, CMD_DELETE);
    EXPECT_THAT(Outline(list), IsEmpty());
    ASSERT_EQ(window->save(), RC_OK);
    EXPECT_TRUE(FetchItem(ada)->linkList.isEmpty());
}

TEST_F(SelectList, ARowIsDraggedOutAsItsRecordOrFolderButASubRecordRowIsNot) {
    const RecNum work = addFolder(mainFolderNum, "Work");
    const RecNum ada = addPerson("Lovelace", {}, {"111"});
    file(ada, work);
    const auto tree = openForm({ListControl(contentsControlId, withRecord, person)});
    // A folder row carries the folder's number, type and name. A record row carries the record's
    // title, which need not equal the text of the row.
    EXPECT_EQ(DragOut(ListOf(*tree), "Work"), (DragContents{work, folderType, "Work"}));
    const auto record = DragOut(ListOf(*tree), "Lovelace, 111");
    EXPECT_EQ(record, (DragContents{ada, person, FetchItem(ada)->titleString()}));

    const auto phones = openForm({ListControl(0, withRecord, person, {lastName}, phone)});
    ASSERT_THAT(Outline(ListOf(*phones)), ElementsAre("Lovelace", ">111"));
    EXPECT_EQ(DragOut(ListOf(*phones), "111"), std::nullopt);

    const auto owner = addRecord(note, {"Agenda"});
    const auto links = openForm({ListControl(linkListControlId, withRecord)}, Hold(owner.get()));
    // The optional is dereferenced next, so the test must stop here if no drag took place.
    ASSERT_TRUE(record);
    EXPECT_TRUE(Drop(ListOf(*links), *record));
    EXPECT_THAT(Outline(ListOf(*links)), ElementsAre("Individual", ">Lovelace, 111"));
}

TEST_F(SelectList, ARowLetGoOverItsOwnListIsNotLinkedAgain) {
    const auto owner = addRecord(note, {"Agenda"});
    owner->addLink(addPerson("Lovelace"));
    const auto window = openForm({ListControl(linkListControlId, withRecord)}, Hold(owner.get()));
    ZEBItemSelectList& list = ListOf(*window);
    const auto taken = DropBack(list, "Lovelace");
    // No value means that the drop could not be tried on this platform, which is different from a
    // list that refused it.
    if (!taken) GTEST_SKIP() << "Drags on this platform run no loop; TALLYBOX_TEST_PLATFORM=xcb runs them.";
    EXPECT_FALSE(*taken);
    EXPECT_THAT(Outline(list), ElementsAre("Individual", ">Lovelace"));
    // The list might merely hide a duplicate, so the links of the record are counted as well.
    EXPECT_EQ(dynamic_cast<ZEBItem&>(*window->curRec()).linkList.count(), 1);
}

TEST_F(SelectList, AListWithoutLinksRefusesADrop) {
    const auto window = openForm({ListControl(0, withRecord, note)});
    EXPECT_FALSE(Drop(ListOf(*window), {addPerson("Lovelace"), person}));
}

TEST_F(SelectList, AnOpenedLinkStepsThroughTheLinkedRecordsOfItsType) {
    const auto owner = addRecord(note);
    // Turing is created before Lovelace but linked after her, so the step from Lovelace to Turing
    // follows the order of the links. Stranger is not linked and Minutes is of another type, so
    // neither is met.
    const RecNum turing = addPerson("Turing");
    addPerson("Stranger");
    owner->addLink(addPerson("Lovelace"));
    owner->addLink(addRecord(note, {"Minutes"})->recNum);
    owner->addLink(turing);
    const auto window = openForm({ListControl(linkListControlId, withRecord)}, Hold(owner.get()));

    ui.when<ZEBRecBrowse>("Browse Items", [&](ZEBRecBrowse& browse) {
        SendCommand(&browse, CMD_NEXT);
        EXPECT_EQ(browse.curRec()->recNum, turing);
        // A record created while browsing links is linked to the owner too, and its row joins the
        // others of its type.
        SendCommand(&browse, CMD_NEW);
        Type(ControlAt<ZEBEntryField>(browse, lastName), "Hopper");
        SendCommand(&browse, CMD_SAVE);
    });
    OpenRow(ListOf(*window), "Lovelace");
    EXPECT_THAT(Outline(ListOf(*window)),
                ElementsAre("Individual", ">Lovelace", ">Turing", ">Hopper", "Note", ">Minutes"));
}

TEST_F(SelectList, TheFolderTreeShowsOnlyFoldersThatLeadToRecordsAndSurvivesLoops) {
    const RecNum work = addFolder(mainFolderNum, "Work");
    const RecNum team = addFolder(work, "Team");
    addFolder(addFolder(mainFolderNum, "Empty"), "Emptier");
    // Team leads back to Work, which contains Team. The tree must end there instead of descending
    // without end.
    StoreIcon(team, IconData::forFolder("Back up", work));
    StoreIcon(team, IconData::forFolder("Gone folder", 9998));
    StoreIcon(team, IconData::forRecord("Gone record", person, 9999));
    // The search results folder is not shown as a branch, so Turing, filed only there, counts as
    // uncategorized.
    StoreIcon(mainFolderNum, IconData::forFolder("Results", searchResultsFolderNum));
    file(addPerson("Lovelace"), team);
    file(addRecord(note, {"Minutes"})->recNum, work);
    file(addPerson("Turing"), searchResultsFolderNum);

    auto window = openForm({ListControl(contentsControlId, withRecord, person)});
    EXPECT_THAT(Outline(ListOf(*window)),
                ElementsAre("Work", ">Team", ">>Lovelace", "Uncategorized", ">Turing"));

    addCrowd("Loose", 60);
    ListOf(*window).reload();
    // Turing and the 60 added people would make 61 rows, but the heading stops at 51.
    EXPECT_EQ(Row(ListOf(*window), "Uncategorized").children().size(), 51u);

    // When folders are the records looked for, Empty and Emptier appear as well, since they now
    // are results themselves.
    window = openForm({ListControl(contentsControlId, withRecord, folderType)});
    EXPECT_THAT(Outline(ListOf(*window)), ElementsAre("Work", ">Team", "Empty", ">Emptier", "Main Folder"));
}

TEST_F(SelectList, ADropOnTheFolderTreeMakesAFolderAndAsksForItsName) {
    const RecNum work = addFolder(mainFolderNum, "Work");
    const RecNum ada = addPerson("Lovelace");
    file(ada, work);
    const auto window = openForm({ListControl(contentsControlId, withRecord, person)});
    ZEBItemSelectList& list = ListOf(*window);
    list.selectObject(Row(list, "Lovelace"));

    // The drop creates the folder under a default name and then opens this window, so the handler
    // must be ready beforehand.
    ui.when("Rename Folder", [](ZEBFrameWindow& rename) {
        EXPECT_EQ(Control<ZEBEntryField>(rename, HEADING_NAME_FIELD_ID).text(), "New Folder");
        Type(rename, HEADING_NAME_FIELD_ID, "Team");
        Click(rename, CMD_OK);
    });
    // The drop point is the middle of Lovelace's row. That row lies in Work, and Work is where the
    // new folder goes.
    EXPECT_TRUE(Drop(list, {ada, person}, list.visualRect(list.currentIndex()).center()));
    Settle();
    EXPECT_THAT(Outline(list), ElementsAre("Work", ">Lovelace", ">Team", "Uncategorized"));
    EXPECT_THAT(IconNames(work), ElementsAre("Lovelace", "Team"));
    // On the folder tree a drop changes folders and leaves the links of the form's record alone.
    EXPECT_TRUE(dynamic_cast<ZEBItem&>(*window->curRec()).linkList.isEmpty());

    OpenRow(list, "Work");
    // The folder window opened from the tree is limited to the list's type, so the lookup has to
    // name both.
    AFolderWindow* opened = AFolderWindow::getFolderWindowIfOpen(work, person);
    ASSERT_TRUE(opened);
    // Closed here, so that the window does not remain open into the next test.
    opened->requestClose();
    Settle();
}

TEST_F(SelectList, AViewListShowsTheViewsOfTheDefinitionAndDesignsTheOneThatIsOpened) {
    const RecNum own = ZEBItemDef::find(note)->viewNum();
    // Bound to the same definition as the view that came with it, and listed after it.
    const RecNum second = addView(note, {{bound(1)}}, "Brief Note")->recNum;
    const auto window = openForm({ListControl(viewListControlId, withRecord)}, FetchItem(note));

    std::vector<RecNum> listed;
    for (const auto& row : ListOf(*window).objects()) listed.push_back(row->recNum);
    ASSERT_THAT(listed, ElementsAre(own, second));

    ui.when("Design Form", [](ZEBFrameWindow& editor) { EXPECT_EQ(editor.subTitle(), "Brief Note"); });
    // The row is selected through its object and opened with Return, so that the second view is
    // designed and not the definition's own.
    ListOf(*window).selectObject(*ListOf(*window).objects().back());
    QTest::keyClick(&ListOf(*window), Qt::Key_Return);
}

TEST_F(SelectList, TheBusinessListNeedsABusinessChosenInTheParentForm) {
    const RecNum acme = addPerson("Acme", {}, {"111"});
    addPerson("Other", {}, {"222"});
    const std::vector<FormControl> addresses{
        ListControl(businessAddressListControlId, withRecord, 0, {1}, phone)};

    messages.expectMessage("No corresponding business was found");
    // The form has no parent, and so no place where a business could have been chosen.
    EXPECT_EQ(ListOf(*openForm(addresses)).loadItems(), RC_NOT_OPEN);

    FormControl names = RoleControl(CONTROL_TYPE_DEFINEABLE_COMBOBOX, businessNameControlId);
    names.settings.linkedType = person;
    const auto parent = openForm({names});
    messages.expectMessage("No business record is selected.");
    // Here the parent has the combo box but nothing is chosen in it: the message differs and the
    // list stays empty.
    EXPECT_THAT(Outline(ListOf(*openForm(addresses, {}, parent->curView()))), IsEmpty());

    auto& combo = ControlAt<ZEBComboBox>(*parent, 1);
    // Wait for both people to arrive before choosing one. The new list then shows Acme with its
    // phone, and nothing of Other.
    ASSERT_TRUE(WaitUntil([&] { return combo.count() == 2; }));
    combo.setValue(acme);
    EXPECT_THAT(Outline(ListOf(*openForm(addresses, {}, parent->curView()))), ElementsAre("Acme", ">111"));
}

TEST_F(SelectList, ADayListNeedsADateControl) {
    // The list loads while the form opens, so the message must be expected before that.
    messages.expectMessage("does not have a date control");
    openForm({ListControl(dayEventListControlId, withRecord)});
}

TEST_F(SelectList, CopyingASelectedRecordFillsTheParentFormOrItsList) {
    addPerson("Lovelace", "Ada", {"111", "222"});
    addPerson("Turing");
    const auto parent = openForm({}, NewItem(person));
    // Opens a search list over the parent form, selects the row with the given text, or none if it
    // is empty, and runs the copy. The result tells whether the window closed, which is how a
    // successful copy ends.
    const auto copy = [&](RecType listed, RecType shown, const ZEBString& text, int flags) {
        const auto window =
            openForm({ListControl(searchResultsControlId, 0, listed, {1}, phone)}, {}, parent->curView());
        ZEBItemSelectList& list = ListOf(*window);
        list.setSearch(std::make_shared<ZEBItemSearch>(0, shown));
        list.loadItems();
        if (!text.isEmpty()) list.selectObject(Row(list, text));
        ZEBFunctionOptions(copySelectedRecordFunction, {.flags = flags})
            .executeFunction(window->curView(), nullptr, nullptr);
        Settle();
        return window->isDismissed();
    };

    EXPECT_TRUE(copy(phone, person, "222", 1));
    // A phone row copies that phone, while a record row copies the record's first one. The parent
    // therefore ends up with 222 from the first call and 111 from this one.
    EXPECT_TRUE(copy(phone, person, "Lovelace", 1));
    messages.expectMessage("does not contain any Phones.  Select a different record.");
    // Turing has no phone to give, so the window stays open for another choice.
    EXPECT_FALSE(copy(phone, person, "Turing", 1));
    addRecord(note, {"Minutes"});
    // A record of a type without phones and no selection at all lead to the same message.
    for (const char* text : {"Minutes", ""}) {
        messages.expectMessage("No Phone is selected.  You must select an existing Phone or a record that");
        EXPECT_FALSE(copy(phone, note, text, 1));
    }
    QStringList numbers;
    for (const ZEBRec& each : *parent->curRec()->arrayField(phones)) numbers << each.getField(1);
    EXPECT_THAT(numbers, ElementsAre("222", "111"));
    EXPECT_TRUE(parent->curRec()->isChanged());

    // With flags 0 the fields of the selected person go into the parent's own fields instead of
    // its list of phones.
    EXPECT_TRUE(copy(person, person, "Lovelace", 0));
    EXPECT_EQ(ControlAt<ZEBEntryField>(*parent, firstName).text(), "Ada");
}

TEST_F(SelectList, CopyingARecordDeletedElsewhereDropsItsRowInstead) {
    const RecNum ada = addPerson("Lovelace", "Ada", {"111"});
    addPerson("Turing");
    const auto parent = openForm({}, NewItem(person));
    const auto window =
        openForm({ListControl(searchResultsControlId, 0, phone, {1}, phone)}, {}, parent->curView());
    ZEBItemSelectList& list = ListOf(*window);
    list.setSearch(std::make_shared<ZEBItemSearch>(0, person));

    for (const char* text : {"Lovelace", "111"}) {
        // The first round deletes the record, so the second has to bring it back before it can
        // list and select it again.
        if (const auto gone = FetchItem(ada, {.includeDeleted = true}); gone->isDeleted()) {
            ASSERT_EQ(gone->undeleteRec(), RC_OK);
        }
        list.loadItems();
        list.selectObject(Row(list, text));
        // Deleted after the list was loaded, so the selected row refers to a record that is
        // already gone when the copy runs.
        ASSERT_EQ(FetchItem(ada)->deleteRec(), RC_OK);
        messages.expectMessage("The selected record has been deleted.  Select a different record.");
        ZEBFunctionOptions(copySelectedRecordFunction, {.flags = 1})
            .executeFunction(window->curView(), nullptr, nullptr);
        Settle();
        EXPECT_FALSE(window->isDismissed());
        // Whether the person or the phone below was selected, both rows disappear and the window
        // stays open.
        EXPECT_THAT(Outline(list), ElementsAre("Turing")) << text;
    }
    // Neither round may leave a phone of the deleted record in the parent form.
    EXPECT_EQ(parent->curRec()->arrayField(phones)->count(), 0);
}

}  // namespace
