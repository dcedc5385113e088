/*
 * Checks how a type is looked up by number or name and how that answer follows its definition
 * record as it is saved, renamed, deleted or rolled back. Most tests define a type through the
 * fixture, change its stored record and then ask the static lookups again, which must agree with
 * what the calling thread may see. The last ones work on database files: one whose type index may
 * be left for later, and one that is no database at all.
 */
#include <QFile>

#include <thread>

#include "tests/support/data_fixture.h"
#include "zebdb/database.h"
#include "zebdb/index_control.h"
#include "zebdb/transaction.h"
#include "zebitems/module/module.h"

namespace {

using Definitions = DataTest;

TEST_F(Definitions, RefuseCommandsThatLeadNowhere) {
    const ZEBItemDef& def = *ZEBItemDef::find(defineType("Note", {}));
    // A step to the previous or next record needs a record to start from, and none is given here.
    // Each refusal must report its own message, so one is expected per pass.
    for (const ItemCmd cmd : {prevItem, nextItem, ItemCmd(0), ItemCmd(8)}) {
        messages.expectMessage("Illegal Cmd");
        EXPECT_FALSE(def.getItem(cmd));
    }
    // With no Note stored, the plain command finds nothing, while the forms that may make a new
    // record, and number 0, give a blank one that has no number yet.
    EXPECT_FALSE(def.getItem(firstItem));
    for (const auto& rec :
         {def.getItem(firstOrNewItem), def.getItem(lastOrNewItem), def.getItem(RecNum{0})}) {
        EXPECT_EQ(rec->recNum, 0u);
        EXPECT_EQ(rec->recType(), def.type());
    }
}

TEST_F(Definitions, TheGeneralOneReachesEveryTypeAndStoresNoRecordWithoutOne) {
    const ZEBItemDef& general = *ZEBItemDef::find(anyType);
    RecNum count = 0;
    // Counting along shows that the records come in the order of their numbers, from 1 and without
    // gaps.
    for (const auto& rec : general.records()) EXPECT_EQ(rec->recNum, ++count);
    EXPECT_EQ(count, reserved56);
    EXPECT_EQ(ZEBItemDef::find(itemViewType)->getItem(mainFolderNum)->recType(), folderType);

    // A new record of the general definition becomes a definition itself, and its number is the
    // first after the 56 reserved ones.
    const auto rec = general.getItem(newItem);
    ASSERT_EQ(rec->save(), RC_OK);
    EXPECT_EQ(FetchItem(rec->recNum)->recType(), itemDefType);
    EXPECT_EQ(FetchItem(rec->recNum)->dataString(), "Definition #57");
}

TEST_F(Definitions, ARecordThatIsMissingOrNoDefinitionDefinesNothing) {
    // Number 1000 has no record, while the main folder has one of another type, so each stops at a
    // different check.
    messages.expectCheck("DefItem != NULL");
    EXPECT_FALSE(ZEBItemDef::find(1000));
    messages.expectCheck("DefItem->recType() == itemDefType");
    EXPECT_FALSE(ZEBItemDef::find(mainFolderNum));
}

TEST_F(Definitions, SavingTheRecordOfABuiltInTypeLeavesTheTypeAlone) {
    const ZEBRecDef* link = ZEBRecDef::getItemDef(linkType, true);
    const auto stored = FetchItem<AItemDefItem>(linkType);
    stored->name = "Renamed";
    ASSERT_EQ(stored->save(), RC_OK);
    // The pointers are compared, so the definition must be the same object as before and not an
    // equal one that was loaded again.
    EXPECT_EQ(ZEBRecDef::getItemDef(linkType, true), link);
}

TEST_F(Definitions, NamesFollowNewRenamedAndDeletedDefinitions) {
    // Zero means that no type has the name. Case is ignored, as "individual" finds "Individual"
    // below.
    EXPECT_EQ(ZEBItemDef::getDefType("individual"), 0u);
    const RecType first = defineType("Individual", {{FIELD_TYPE_STRING}});
    EXPECT_EQ(ZEBItemDef::getDefType("individual"), first);

    const RecNum ada = addRecord(first, {"Ada"})->recNum;
    ASSERT_EQ(FetchItem(first)->deleteRec(), RC_OK);
    EXPECT_EQ(FetchItem(ada)->getField(1), "Ada") << "its records stay readable";
    EXPECT_EQ(ZEBItemDef::getDefType("individual"), 0u);

    const auto second = FetchItem<AItemDefItem>(defineType("Person", {}));
    EXPECT_EQ(ZEBItemDef::getDefType("Person"), second->recNum);
    second->name = "Individual";
    ASSERT_EQ(second->save(), RC_OK);
    EXPECT_EQ(ZEBItemDef::getDefType("individual"), second->recNum);
    // The new name must be entered and the old one taken out, or the type would answer to both.
    EXPECT_EQ(ZEBItemDef::getDefType("Person"), 0u);
}

TEST_F(Definitions, OnlyACommittedChangeOutlivesItsTransaction) {
    const auto stored = FetchItem<AItemDefItem>(defineType("Old", {}));
    const RecType type = stored->recNum;
    stored->name = "New";
    {
        // This is never committed, so the end of the block undoes the save. The object in memory
        // keeps its new name and can be saved again below.
        const ZEBTransaction undone(*ItemDb());
        ASSERT_EQ(stored->save(), RC_OK);
        EXPECT_EQ(ZEBItemDef::find(type)->name(), "New");
        EXPECT_EQ(ZEBItemDef::getDefType("New"), type);
    }
    EXPECT_EQ(ZEBItemDef::find(type)->name(), "Old");
    EXPECT_EQ(ZEBItemDef::getDefType("New"), 0u);

    ZEBTransaction transaction(*ItemDb());
    ASSERT_EQ(stored->save(), RC_OK);
    // Before the commit, another thread must still get the old definition. It is joined at once,
    // so its look cannot fall after the commit.
    std::thread([&] { EXPECT_EQ(ZEBItemDef::find(type)->name(), "Old"); }).join();
    ASSERT_EQ(transaction.commit(), RC_OK);
    EXPECT_EQ(ZEBItemDef::find(type)->name(), "New");
}

TEST_F(Definitions, LoadWhileTheCallerLeavesLinksAlone) {
    const RecType type = defineType("Note", {{FIELD_TYPE_STRING}});
    GlobalUnpackLinkList = false;
    const ZEBItemDef* def = ZEBItemDef::find(type);
    // The exchange checks that the lookup left the flag off and also turns it on again. It comes
    // before the assertion that can leave the test, so later tests find the flag restored.
    EXPECT_FALSE(std::exchange(GlobalUnpackLinkList, true));
    ASSERT_TRUE(def);
    EXPECT_EQ(def->numFields(), 1);
}

TEST_F(Definitions, ADatabaseTheyOpenGetsItsTypeIndexBuiltUnlessTheCallerWillDoIt) {
    for (const int noIndexControl : {0, 1}) {
        // Each pass has its own file, other0.db or other1.db, so the second cannot find an index
        // built by the first.
        ZEBItemDef def(RecDefInfo{.module = &module, .type = itemDefType, .prototype = MakeRec<ZEBItem>()},
                       nullptr, ZEBString("other%1.db").arg(noIndexControl));
        def.setRecTypeField();
        ASSERT_EQ(def.finishInit(noIndexControl), RC_OK);
        const IndexTagPtr tag = def.db()->indexes().tags()->front();
        ASSERT_TRUE(tag);
        // With 0 the index file is there at once. With 1 it is missing until IndexControl is
        // called.
        EXPECT_EQ(QFile::exists(tag->fileName), noIndexControl == 0) << noIndexControl;
        EXPECT_EQ(IndexControl(*def.db()), RC_OK);
        EXPECT_TRUE(QFile::exists(tag->fileName));
    }
}

TEST_F(Definitions, AFieldIsListedByItsNameOrNumberAndItsType) {
    const auto def = NewItem<AItemDefItem>(itemDefType);
    EXPECT_EQ(def->addField({FIELD_TYPE_DATE, "Born"})->dataString(), "Born (Date)");
    EXPECT_EQ(def->addField({.type = FIELD_TYPE_RECNUM, .retired = true})->dataString(),
              "Marked For Deletion: <Field #2> (Rec Num)");
}

TEST_F(Definitions, AFileThatIsNoDatabaseIsReportedAndLeftAsItWas) {
    // The database lets go of its file before the file is overwritten with 1200 bytes of plain
    // text.
    CloseItemDatabase();
    QFile file(folder.filePath(itemDbFileName));
    const QByteArray letter = QByteArray("Dear diary. ").repeated(100);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(letter);
    file.close();

    messages.expectMessage(itemDbFileName);
    EXPECT_NE(OpenItemDatabase(&module), RC_OK);
    EXPECT_FALSE(ItemDb());
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(file.readAll(), letter);
}

}  // namespace
