#include <QDir>
#include <QRect>

#include "tests/support/starter_fixture.h"
#include "zebdb/database.h"
#include "zebitems/model/folder/folder.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/view/view_item.h"

TEST_F(StarterTest, HoldsTheRequiredRecordsAndIsWrittenOnlyOnce) {
    for (RecNum number = 1; number <= reserved56; ++number) {
        const RecType expected = number >= reserved51      ? reservedType
                                 : number >= mainFolderNum ? folderType
                                 : number % 2              ? itemDefType
                                                           : itemViewType;
        const auto rec = FetchItem(number);
        ASSERT_TRUE(rec) << number;
        EXPECT_EQ(rec->recType(), expected) << number;
    }

    const RecNum written = ItemDb()->numRecs();
    reopen();
    ASSERT_EQ(WriteStarterDataIfNew(), RC_OK);
    EXPECT_EQ(ItemDb()->numRecs(), written);
}

TEST_F(StarterTest, ControlsLieInsideTheirFormsWithoutOverlapping) {
    for (const auto& rec : ZEBItemDef::find(itemViewType)->records()) {
        const auto& view = static_cast<const AItemViewItem&>(*rec);
        std::vector<QRect> taken;
        for (const auto& control : view.controls) {
            SCOPED_TRACE((view.name + ": " + control.name).toStdString());
            const QRect rect(control.x, control.y, control.width, control.height);
            EXPECT_TRUE(QRect(0, 0, view.width, view.height).contains(rect));
            if (control.controlType == CONTROL_TYPE_GROUPBOX) continue;
            for (const QRect& other : taken) EXPECT_FALSE(rect.intersects(other));
            taken.push_back(rect);
        }
    }
}

TEST_F(StarterTest, SavingAFormInTheDesignerLeavesItsTypeAsItWas) {
    const auto fieldsOf = [](RecType type) {
        QStringList fields;
        const auto def = FetchItem<AItemDefItem>(type);
        for (const auto& field : def->fieldDefs) fields << field.dataString();
        return QStringList{def->name, def->iconFile} + fields;
    };
    for (const auto& rec : ZEBItemDef::find(itemViewType)->records()) {
        const RecType type = static_cast<const AItemViewItem&>(*rec).defNum;
        const QStringList before = fieldsOf(type);
        ASSERT_EQ(rec->save(), RC_OK);
        EXPECT_EQ(fieldsOf(type), before);
    }
}

TEST_F(StarterTest, AContactsPhonesAndAddressesShowByTheirKind) {
    constexpr FieldNum workPhone = -11, homeAddress = -24;
    const auto person = addRecord(typeNamed("Individual"), {"Lovelace", "Ada"});
    const auto arrayOf = [&](const char* type) { return person->findRecArray(typeNamed(type)); };
    const auto fill = [](ZEBSubRec* rec, int kind, const ZEBString& text) {
        rec->setField(1, ZEBInt(kind));
        rec->setField(2, text);
    };
    fill(arrayOf("Phone")->addNew(), 1, "555-0100");
    fill(arrayOf("Phone")->addNew(), 2, "555-0199");
    fill(arrayOf("Address")->addNew(), 1, "12 St James's Square");

    EXPECT_EQ(person->titleString(), "Ada Lovelace");
    EXPECT_EQ(person->getField(workPhone), "555-0199");
    EXPECT_EQ(person->getField(homeAddress), "12 St James's Square");
}

TEST_F(StarterTest, TheFileRecordNamesASampleInTheFilesFolderAndTheDesktopsProgram) {
    std::vector<RecPtr<ZEBItem>> files;
    for (const auto& rec : ZEBItemDef::find(typeNamed("File"))->records()) files.push_back(Hold(rec.get()));
    ASSERT_EQ(files.size(), 1U);
    const ZEBString name = files.front()->getField(2);
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("FILES/" + name))) << name.toStdString();
    const auto program = FetchItem(files.front()->field<ZEBInt>(3).asRecNum());
    ASSERT_TRUE(program);
    EXPECT_EQ(program->getSpecialField(fileExecuteFieldId), "xdg-open");
}
