// A type that exists only as its definition record.
#include <gmock/gmock.h>

#include "tests/support/data_fixture.h"
#include "zebdb/transaction.h"

namespace {

using testing::ElementsAre;

class UserType : public DataTest {
protected:
    // The start and the step must go the same way: firstItem with nextItem, or lastItem with
    // prevItem. Each record leads to the next one, and an empty pointer ends the walk.
    static std::vector<RecNum> walk(RecType type, ItemCmd start, ItemCmd step) {
        std::vector<RecNum> numbers;
        for (RecPtr<> rec = ZEBItemDef::find(type)->getItem(start); rec; rec = rec->getItem(step))
            numbers.push_back(rec->recNum);
        return numbers;
    }

    // Works on a freshly fetched definition and saves it, so records fetched afterwards are read
    // by the new fields.
    static void changeType(RecType type, const std::function<void(AItemDefItem&)>& change) {
        const auto def = FetchItem<AItemDefItem>(type);
        change(*def);
        ASSERT_EQ(def->save(), RC_OK);
    }
};

TEST_F(UserType, KeepsEveryKindOfValueAndNestedSubRecordsThroughReopeningAndCopying) {
    // The innermost type comes first, since each array field names the type of its sub-records by
    // number.
    const ZEBInt step = defineType("Step", {{FIELD_TYPE_STRING}});
    const ZEBInt part =
        defineType("Part", {{FIELD_TYPE_STRING}, {.type = FIELD_TYPE_ARRAY, .setting2 = step}});
    const RecType type = defineType("Everything", {{FIELD_TYPE_INT},
                                                   {FIELD_TYPE_STRING},
                                                   {FIELD_TYPE_DATE},
                                                   {FIELD_TYPE_MONEY},
                                                   {FIELD_TYPE_TIME},
                                                   {FIELD_TYPE_NUMBER},
                                                   {FIELD_TYPE_DURATION},
                                                   {FIELD_TYPE_RECNUM},
                                                   {FIELD_TYPE_SUBRECNUM},
                                                   {.type = FIELD_TYPE_ARRAY, .setting2 = part}});
    const std::initializer_list<ZEBFieldInfo::Value> values = {
        ZEBInt(-7),        ZEBString("Crème brûlée"), ZEBDate(29, 2, 2000), ZEBMoney{12.5}, ZEBTime(0, 5),
        ZEBNumber{-0.125}, ZEBDuration(90),           ZEBInt(70'000),       ZEBInt(2)};
    constexpr FieldNum partsField = 10;

    auto rec = addRecord(type, values);
    addSubRecord(*rec, partsField, {"Custard"});
    // The inner call adds "Crust" to the parts and returns it, and the outer one adds a step to
    // field 2 of that part, which makes two levels.
    addSubRecord(*addSubRecord(*rec, partsField, {"Crust"}), 2, {"Burn the sugar"});
    ASSERT_EQ(rec->save(), RC_OK);
    const RecNum original = rec->recNum;
    // The record is let go before the database is reopened, so what is checked later can only come
    // from the file.
    rec.reset();
    reopen();

    auto copy = FetchItem(original)->copyRec();
    ASSERT_EQ(copy->save(), RC_OK);
    // Nothing else is stored in between, so the copy gets the very next number, and the loop below
    // relies on that.
    EXPECT_EQ(copy->recNum, original + 1);
    copy.reset();
    reopen();

    for (const RecNum number : {original, original + 1}) {
        const auto loaded = FetchItem(number);
        EXPECT_EQ(loaded->recType(), type);
        FieldNum field = 0;
        // The nine values fill fields 1 to 9, in front of the parts in field 10.
        for (const auto& value : values)
            EXPECT_TRUE(loaded->getFieldInfo(++field)->value() == value) << field;
        const ZEBRecArray& parts = *loaded->arrayField(partsField);
        ASSERT_EQ(parts.count(), 2);
        EXPECT_EQ(parts.at(1)->getField(1), "Custard");
        // Sub-records count from 1, so the second part is "Crust" and its first step is the one
        // added above.
        EXPECT_EQ(parts.at(2)->arrayField(2)->at(1)->getField(1), "Burn the sugar");
    }
}

TEST_F(UserType, WalksBothWaysAmongItsOwnRecordsAndSkipsDeletedOnes) {
    const RecType note = defineType("Note", {{FIELD_TYPE_STRING}});
    const RecType other = defineType("Other", {});
    const RecNum a = addRecord(note)->recNum;
    // A record of another type lies between the notes by number, so a walk that ignored the type
    // would show it.
    addRecord(other);
    const auto middle = addRecord(note);
    const RecNum b = middle->recNum;
    const RecNum c = addRecord(note)->recNum;

    ASSERT_EQ(middle->deleteRec(), RC_OK);
    EXPECT_THAT(walk(note, firstItem, nextItem), ElementsAre(a, c));
    EXPECT_THAT(walk(note, lastItem, prevItem), ElementsAre(c, a));
    EXPECT_FALSE(FetchItem(b));

    // An ordinary fetch gives nothing for a deleted record, so it has to be asked for before it
    // can be restored.
    ASSERT_EQ(FetchItem(b, {.includeDeleted = true})->undeleteRec(), RC_OK);
    EXPECT_THAT(walk(note, firstItem, nextItem), ElementsAre(a, b, c));
    EXPECT_THAT(walk(note, lastItem, prevItem), ElementsAre(c, b, a));
}

TEST_F(UserType, OldRecordsSurviveFieldsBeingAddedRetiredRetypedAndDeleted) {
    const RecType type = defineType(
        "Note", {{FIELD_TYPE_STRING}, {FIELD_TYPE_STRING}, {FIELD_TYPE_STRING}, {FIELD_TYPE_STRING}});
    const auto before = addRecord(type, {"retired", "retyped", "deleted", "kept"});

    // Each of the first three fields is changed in its own way. The fourth stays as it is, and the
    // new one becomes field 5.
    changeType(type, [](AItemDefItem& def) {
        def.fieldDefs.find(1)->markedForDeletion = true;
        def.fieldDefs.find(2)->type = FIELD_TYPE_INT;
        def.fieldDefs.find(3)->markDeleted();
        def.addField({FIELD_TYPE_STRING});
    });
    EXPECT_EQ(before->getField(2), "retyped") << "a record that is held keeps its definition";

    auto after = FetchItem(before->recNum);
    // The retired field still shows its value, the text read as a whole number gives 0, the
    // deleted field is gone, and the new one is empty and not listed.
    EXPECT_EQ(after->dataString(), "retired, 0, kept");
    ASSERT_TRUE(after->setField(5, "added"));
    ASSERT_EQ(after->save(), RC_OK);

    // The record was saved while field 2 was a number, and yet its text returns with the old type.
    // Saving must therefore keep a stored value that does not fit the present type.
    changeType(type, [](AItemDefItem& def) { def.fieldDefs.find(2)->type = FIELD_TYPE_STRING; });
    EXPECT_EQ(FetchItem(before->recNum)->dataString(), "retired, retyped, kept, added");
}

// Numbers from 256 on do not fit in one byte, so a type number cut to a byte on its way to the
// file would come back as another type.
TEST_F(UserType, ItsNumberMayPass255AndItServesAsItemAndAsSubRecord) {
    RecType type = 0;
    {
        // More than two hundred definitions are stored until the number reaches 300, and one
        // transaction commits them together.
        ZEBTransaction transaction(*ItemDb());
        while (type < 300) type = defineType("Phone", {{FIELD_TYPE_STRING}});
        ASSERT_EQ(transaction.commit(), RC_OK);
    }
    const RecNum number = addRecord(type, {"555"})->recNum;
    reopen();

    EXPECT_EQ(FetchItem(number)->recType(), type);
    // The same definition record serves two kinds of definition, and each must build its own kind
    // of record.
    EXPECT_TRUE(ZEBSubRecDef::find(type)->constructRec()->isSubRec());
    EXPECT_TRUE(ZEBItemDef::find(type)->constructRec()->isItem());
}

}  // namespace
