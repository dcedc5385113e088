/*
 * Exercises folders and their icons on a real data store: storing, adding, renaming, moving and
 * deleting icons, saving a layout, and reading the text that a drag carries. Most tests change a
 * folder through the helper functions and then fetch it again, so they judge what was stored and
 * not an object in memory. Where an operation is refused, they also check that the folders
 * involved are as they were. An icon is addressed by its folder number together with an id within
 * that folder.
 */
#include "tests/support/data_fixture.h"
#include "tests/support/folder_helpers.h"
#include "zebitems/model/folder/drag_contents.h"
#include "zebitems/model/folder/folder_layout.h"
#include "zebitems/model/view/view_item.h"

namespace {

class Folders : public DataTest {
protected:
    // Defines the note type on first use and shares it among later notes, so all notes of a test
    // have the same type.
    RecPtr<ZEBItem> addNote(const ZEBString& text) {
        if (!noteType) noteType = defineType("Note", {{FIELD_TYPE_STRING, "Text"}});
        return addRecord(noteType, {text});
    }

    // Stays 0 until addNote has run; a test that passes it on must add a note first.
    RecType noteType = 0;
};

// Geometry is divided by the scale factors when stored and multiplied when read. With factors 2
// and 0.5 the window 100, 40, 600, 300 is kept as 50, 80, 300, 600 and the icon at 20, 30 as 10,
// 60, which is what the factors 1 and 1 show after reopening.
TEST_F(Folders, IconsComeBackAsStoredWithGeometryInScreenIndependentUnits) {
    const IconData icon{"Reports", {printReportFunction, {1, 2, 3, 4, 5, 6, -7}}, "x.ico", 3, 20};
    ZEBSystemInfo::setScaleFactors(2, 0.5);
    {
        // Lives only in this block, so the folder is let go before the data is reopened and the
        // later checks read the stored state.
        const auto main = FetchItem<AFolder>(mainFolderNum);
        main->setWindowRect({100, 40, 600, 300});
        main->addIcon(icon, {20, 30});
        ASSERT_EQ(main->save(), RC_OK);
        EXPECT_EQ(main->windowRect(), QRect(100, 40, 600, 300));
    }
    reopen();

    ZEBSystemInfo::setScaleFactors(1, 1);
    const auto main = FetchItem<AFolder>(mainFolderNum);
    EXPECT_EQ(main->windowRect(), QRect(50, 80, 300, 600));
    // The name is found although its case differs from the stored "Reports".
    const AFolderSubItem* stored = main->findFolderSubItemGivenName("REPORTS");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->position(), QPoint(10, 60));
    EXPECT_EQ(main->findMatchingFolderSubItem(icon), stored);
    IconData other = icon;
    // One differing function option is enough for the icon no longer to match.
    other.functionOptions.additionalInfo2 = 7;
    EXPECT_FALSE(main->findMatchingFolderSubItem(other));
}

TEST_F(Folders, TheIdOfARemovedIconIsNeverGivenAgain) {
    StoreIcon(mainFolderNum, {.name = "a"});
    const IconRef removed = StoreIcon(mainFolderNum, {.name = "b"});
    ASSERT_EQ(DeleteFolderIcon(removed), RC_OK);
    // The ids 1 and 2 have been used, so the new icon gets 3 even though 2 is free again.
    EXPECT_EQ(StoreIcon(mainFolderNum, {.name = "c"}).iconId, 3u);

    // Because ids are not reused, an old reference finds nothing and cannot delete or change the
    // icon that was added later.
    EXPECT_EQ(DeleteFolderIcon(removed), RC_NO_ICON_SUBRECORD);
    EXPECT_EQ(SaveUpdatedFolderIcon(removed, [](IconData&) {}), RC_NO_ICON_SUBRECORD);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"a", "c"}));
}

TEST_F(Folders, ACopyOfAFolderTemplateIsARealFolderThatCanBeRenamed) {
    IconData pattern = IconData::forFolder("Folder");
    pattern.iconFlags = FOLDER_ICON_TEMPLATE | FOLDER_ICON_NO_REFRESH;
    IconRef copy{mainFolderNum};
    // Adding writes the id of the new icon into copy, which is then complete and can be looked up.
    // The template flag is dropped on the way, while the other flag is kept.
    ASSERT_EQ(AddToFolder(mainFolderNum, pattern, {.newId = &copy.iconId}), RC_OK);

    const IconData stored = StoredIcon(copy);
    EXPECT_EQ(stored.iconFlags, FOLDER_ICON_NO_REFRESH);
    EXPECT_TRUE(FetchItem<AFolder>(stored.targetNum()));
    EXPECT_EQ(RenameFolderIcon(stored.targetNum(), "Family", mainFolderNum), RC_OK);
    // The rename looks for the icon in the folder it is given. The icon stands in the main folder,
    // so asking in the data folder fails and the name remains "Family".
    EXPECT_EQ(RenameFolderIcon(stored.targetNum(), "Other", dataFolderNum), RC_NO_ICON_SUBRECORD);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList{"Family"});
}

TEST_F(Folders, NewTypesViewsAndReportsGetIconsInTheBuiltInFolders) {
    const auto def = FetchItem<AItemDefItem>(defineType("Recipe", {{FIELD_TYPE_STRING, "Name"}}));
    def->iconFile = "recipe.ico";
    const auto view = NewItem<AItemViewItem>(reportType);
    view->name = "List";
    view->iconFile = "list.ico";
    ASSERT_EQ(view->save(), RC_OK);

    AddToDataFolder(*def);
    AddToNewItemFolder(*def);
    AddToDesignFolder(*view);
    AddToReportFolder(*view);
    AddToDesignReportFolder(*view);

    // AddToDataFolder creates a folder for the new type, and that is the first record made after
    // the view was saved, so it has the next number. Creating another record in between would
    // break this.
    const RecNum dataFolder = view->recNum + 1;
    EXPECT_TRUE(FetchItem<AFolder>(dataFolder));
    const std::pair<RecNum, IconData> expected[] = {
        {dataFolderNum, {"Recipe", {1, {.recType = 5, .recNum = dataFolder}}, "recipe.ico"}},
        {newItemFolderNum, {"Recipe", {1, {.recType = def->recNum}}, "", FOLDER_ICON_TEMPLATE}},
        {designFolderNum, {"List", {11, {.recType = 3, .viewNum = view->recNum}}, "list.ico"}},
        {reportsFolderNum, {"List", {12, {.recNum = view->recNum}}}},
        {designReportsFolderNum, {"List", {14, {.recNum = view->recNum}}}},
    };
    // Each of these folders is empty beforehand, so the icon just added has id 1.
    for (const auto& [folderNum, icon] : expected)
        EXPECT_TRUE(StoredIcon({folderNum, 1}) == icon) << folderNum;
}

TEST_F(Folders, AnIconStaysWhenItsItemCannotBeDeleted) {
    const auto gone = addNote("gone");
    const auto kept = addNote("note");
    const IconRef goneIcon = StoreIcon(mainFolderNum, IconData::forRecord("gone", noteType, gone->recNum));
    const IconRef builtIn = StoreIcon(mainFolderNum, IconData::forFolder("Jump", jumpListFolderNum));
    const IconRef note = StoreIcon(mainFolderNum, IconData::forRecord("note", noteType, kept->recNum));
    // Deletes the record directly and leaves its icon behind, pointing at nothing.
    ASSERT_EQ(gone->deleteRec(), RC_OK);

    // The icon goes only if deleting its item succeeds. The missing record and the built-in folder
    // both give an error and keep their icons; the last note can be deleted and takes its icon
    // with it.
    EXPECT_EQ(DeleteFolderIcon(goneIcon, ItemFate::deleteToo), RC_NOT_LOADED);
    // The expectation has to be set before the call that shows the message.
    messages.expectMessage("part of the program");
    EXPECT_EQ(DeleteFolderIcon(builtIn, ItemFate::deleteToo), RC_REFUSED);
    EXPECT_EQ(DeleteFolderIcon(note, ItemFate::deleteToo), RC_OK);

    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"gone", "Jump"}));
    EXPECT_TRUE(FetchItem(jumpListFolderNum));
    EXPECT_FALSE(FetchItem(kept->recNum));
}

TEST_F(Folders, AFullFolderRefusesAnIconAndNothingIsLostOrLeftOver) {
    FillFolder(dataFolderNum);
    const IconRef icon = StoreIcon(mainFolderNum, {.name = "a"});
    // Counted after the icon was stored, as the baseline for the check that a refused new folder
    // leaves no record behind.
    const RecNum records = FetchItem(mainFolderNum)->numRecs();

    messages.expectMessage("This folder is full");
    // The target must accept the icon before the source gives it up, or a full target would lose
    // it.
    EXPECT_EQ(MoveFolderIcon(icon, dataFolderNum), RC_ARRAY_FULL);
    messages.expectMessage("This folder is full");
    EXPECT_EQ(AddNewFolder(dataFolderNum, "Folder"), RC_ARRAY_FULL);

    EXPECT_EQ(IconNames(mainFolderNum), QStringList{"a"});
    EXPECT_EQ(FetchItem(mainFolderNum)->numRecs(), records);
}

TEST_F(Folders, AFolderCannotBeMovedToWhereNothingReachesIt) {
    const IconRef outer = StoreFolder(mainFolderNum, "outer");
    const RecNum outerNum = StoredIcon(outer).targetNum();
    const RecNum innerNum = StoredIcon(StoreFolder(outerNum, "inner")).targetNum();
    // Inside itself or inside a folder it contains, the folder could no longer be reached from the
    // main folder.
    EXPECT_EQ(MoveFolderIcon(outer, outerNum), RC_REFUSED);
    EXPECT_EQ(MoveFolderIcon(outer, innerNum), RC_REFUSED);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList{"outer"});

    // This icon leads to the main folder but does not hold the only way to it. Moving it down into
    // "inner" cuts nothing off, so it is allowed.
    const IconRef shortCut = StoreIcon(outerNum, IconData::forFolder("home", mainFolderNum));
    EXPECT_EQ(MoveFolderIcon(shortCut, innerNum), RC_OK);
    EXPECT_EQ(IconNames(outerNum), QStringList{"inner"});
    EXPECT_EQ(IconNames(innerNum), QStringList{"home"});
}

TEST_F(Folders, ALayoutNeitherDropsNorBringsBackIconsAndRenumbersOnlyForASingleUser) {
    const IconRef kept = StoreIcon(mainFolderNum, {.name = "kept"});
    const IconRef removed = StoreIcon(mainFolderNum, {.name = "removed"});
    // The layout is outdated by the time it is saved: it still names "removed", which is deleted
    // next, and knows nothing of "added".
    const FolderLayout layout{{0, 0, 400, 300}, {{kept.iconId, {40, 80}}, {removed.iconId, {200, 80}}}};
    DeleteFolderIcon(removed);
    const IconRef added = StoreIcon(mainFolderNum, {.name = "added"});

    // With several users the icons keep their ids, since the reference taken earlier must still
    // find "kept" after the save.
    program.multiUser = true;
    ASSERT_EQ(SaveFolderLayout(mainFolderNum, layout), RC_OK);
    EXPECT_EQ(StoredIcon(kept).name, "kept");
    program.multiUser = false;
    ASSERT_EQ(SaveFolderLayout(mainFolderNum, layout), RC_OK);

    const auto main = FetchItem<AFolder>(mainFolderNum);
    EXPECT_EQ(IconNames(mainFolderNum), QStringList({"kept", "added"}));
    // The position shows that the icon at 1 is "kept". The single-user save has given it an id
    // above that of "added", so renumbering takes fresh ids as well.
    EXPECT_GT(main->icons.at(1)->id(), added.iconId);
    // Allows one pixel of difference, as the position is converted to stored units and back.
    EXPECT_LE((main->icons.at(1)->position() - QPoint(40, 80)).manhattanLength(), 1);
}

TEST_F(Folders, DragContentsAreReadOnlyWhenWellFormed) {
    const ZEBNewFolderDragItem newFolder;
    // The text holds record number, type and name, each closed by character 1. An octal escape
    // takes at most three digits, so "\0015" is that character followed by the digit 5.
    EXPECT_EQ(newFolder.data(recDragType), "0\0015\001New Folder\001");
    EXPECT_TRUE(DragContents::from(&newFolder)->isNewFolder());
    EXPECT_TRUE(DragContents::parse("1207\00161\001é\001") == DragContents(1207, 61, "é"));

    // Refused are missing parts, a name without its closing character, numbers that are empty,
    // negative, not numeric or preceded by a space, and 4294967296, which is one more than 32 bits
    // can hold.
    for (const char* text : {"", "12", "12\0015\001", "12\0015\001abc", "x\0015\001a\001", "-1\0015\001a\001",
                             "\0015\001a\001", "4294967296\0015\001a\001", "1\001 5\001a\001"}) {
        EXPECT_FALSE(DragContents::parse(text)) << text;
    }

    const auto note = addNote("abc");
    const ZEBRecDragItem drag(*note);
    EXPECT_TRUE(DragContents::from(&drag)->namesStoredRecord());
    // The record exists but is not a folder, so number and type must agree. Number 0 names no
    // record whatever the type.
    EXPECT_FALSE(DragContents(note->recNum, folderType).namesStoredRecord());
    EXPECT_FALSE(DragContents(0, noteType).namesStoredRecord());
}

TEST_F(Folders, ASubRecordIsDraggedAsARecordThatIsNotStored) {
    // Its number counts only within its owner's list, and would lead a drop to some other record.
    const RecType line = defineType("Line", {{FIELD_TYPE_STRING, "Text"}});
    const auto order =
        addRecord(defineType("Order", {{.type = FIELD_TYPE_ARRAY, .setting2 = static_cast<int>(line)}}));
    const ZEBSubRec& tea = *addSubRecord(*order, 1, {ZEBString("Tea")});
    // The sub record does have a number of its own; otherwise the 0 in the drag contents would
    // prove nothing.
    ASSERT_NE(tea.recNum, 0U);

    const ZEBRecDragItem drag(tea);
    EXPECT_EQ(DragContents::from(&drag), DragContents(0, line, "Tea"));
}

}  // namespace
