/*
 * Runs the items module on a database in a temporary folder for the length of a test. SetUp fills
 * in the program's folders, starts the module, opens the database and then calls the virtual
 * writeFirstRecords, which a derived fixture can replace. The helpers that store records report a
 * failed save with EXPECT and still return, so the test goes on after one.
 */
#include "tests/support/data_fixture.h"

#include <QCoreApplication>

#include "zebdb/transaction.h"
#include "zebitems/module/module.h"

namespace {

RecPtr<ZEBItem> NewRequiredItem(RecNum number) {
    // Folder numbers must be caught first, or the parity test below would make reserved records of
    // the even ones.
    if (number >= mainFolderNum && number <= jumpListFolderNum) return NewItem(folderType);
    if (number > showRelatedViewsType || number % 2 == 0) return NewItem(reservedType);

    auto def = NewItem<AItemDefItem>(itemDefType);
    if (IsBuiltInType(number)) def->name = ZEBRecDef::getItemDef(number)->name();
    return def;
}

void SetFields(ZEBRec& rec, std::initializer_list<ZEBFieldInfo::Value> values) {
    FieldNum number = 0;
    for (const auto& value : values) {
        ++number;
        // The number has already been counted, so an empty value uses up its field: {a, {}, b}
        // sets fields 1 and 3.
        if (std::holds_alternative<std::monostate>(value)) continue;
        EXPECT_TRUE(rec.setField(number, value)) << "field " << number;
    }
}

}  // namespace

void DataTest::SetUp() {
    program.dataFolder = folder.path();
    program.libraryFolder = QCoreApplication::applicationDirPath() + "/" TALLYBOX_LIBRARY_FOLDER;
    ZEBItemsInit(&program, &module);
    ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
    writeFirstRecords();
}

void DataTest::writeFirstRecords() {
    ZEBTransaction transaction(*ItemDb());
    // The number picks the kind of record but is not handed to save, so the saves must run in
    // ascending order for kind and record number to agree. A failed save returns before the
    // commit.
    for (RecNum number = 1; number <= reserved56; ++number) ASSERT_EQ(NewRequiredItem(number)->save(), RC_OK);
    ASSERT_EQ(transaction.commit(), RC_OK);
}

void DataTest::TearDown() {
    CloseItemDatabase();
}

void DataTest::reopen() {
    CloseItemDatabase();
    ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
}

RecType DataTest::defineType(const ZEBString& name, std::initializer_list<FieldDef> fields) {
    const auto def = NewItem<AItemDefItem>(itemDefType);
    def->name = name;
    for (const FieldDef& field : fields) def->addField(field);
    EXPECT_EQ(def->save(), RC_OK);
    // The record number of the stored definition is itself the type that NewItem takes for records
    // of this kind.
    return def->recNum;
}

RecPtr<ZEBItem> DataTest::addRecord(RecType type, std::initializer_list<ZEBFieldInfo::Value> values) {
    auto rec = NewItem(type);
    SetFields(*rec, values);
    EXPECT_EQ(rec->save(), RC_OK);
    return rec;
}

ZEBSubRec* DataTest::addSubRecord(ZEBRec& rec, FieldNum arrayField,
                                  std::initializer_list<ZEBFieldInfo::Value> values) {
    ZEBSubRec* subRec = rec.arrayField(arrayField)->addNew();
    SetFields(*subRec, values);
    return subRec;
}

RecPtr<AItemViewItem> DataTest::addView(RecType type, const std::vector<ViewControl>& controls,
                                        const ZEBString& name) {
    auto view = NewItem<AItemViewItem>(itemViewType);
    view->name = name;
    view->defNum = type;
    view->width = 600;
    view->height = 400;
    for (const auto& [settings, values] : controls) {
        AControlDefSubItem* control = view->setSubItem(newItem, settings);
        for (const ZEBString& text : values) control->values.addNew()->text = text;
    }
    EXPECT_EQ(view->save(), RC_OK);
    return view;
}
