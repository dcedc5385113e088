#include <random>

#include "tests/zebprog/core/record_fixture.h"

namespace {

class Packing : public Records {
protected:
    const QStringList texts = {"-7", "Zoë 😀", "03/05/1998", "12.50", "24:00", "0.125", "1:30", "70000", "3"};

    RecPtr<> fullRecord() {
        define(phoneType, {{FIELD_TYPE_STRING}, arrayOf(phoneType)});
        auto rec = define(personType, {{FIELD_TYPE_INT},
                                       {FIELD_TYPE_STRING},
                                       {FIELD_TYPE_DATE},
                                       {FIELD_TYPE_MONEY},
                                       {FIELD_TYPE_TIME},
                                       {FIELD_TYPE_NUMBER},
                                       {FIELD_TYPE_DURATION},
                                       {FIELD_TYPE_RECNUM},
                                       {FIELD_TYPE_SUBRECNUM},
                                       arrayOf(phoneType)});
        for (int n = 1; n <= texts.size(); ++n) EXPECT_TRUE(rec->setField(n, texts[n - 1]));
        ZEBSubRec* phone = rec->findRecArray(phoneType)->addNew();
        phone->setField(1, "outer");
        phone->arrayField(2)->addNew()->setField(1, "inner");
        return rec;
    }
};

TEST_F(Packing, EveryTypeComesBackAndUnpackingReplacesEverything) {
    const auto rec = fullRecord();
    rec->status = STATUS_HIDDEN;
    const auto loaded = rec->constructRec();
    const QByteArray blank = packed(*loaded);
    ASSERT_EQ(unpack(*loaded, packed(*rec)), RC_OK);

    for (int n = 1; n <= texts.size(); ++n) EXPECT_EQ(loaded->getField(n), texts[n - 1]);
    EXPECT_EQ(listing(*loaded->findRecArray(phoneType)->at(1)->arrayField(2)), "1:inner");
    EXPECT_EQ(loaded->status, STATUS_HIDDEN);
    EXPECT_FALSE(loaded->isChanged());

    ASSERT_EQ(unpack(*loaded, blank), RC_OK);
    EXPECT_EQ(packed(*loaded), blank);
}

TEST_F(Packing, TheStoredFormStaysAsExistingFilesHaveIt) {
    const auto rec = reloaded(*withPhones({"é"}), {arrayOf(phoneType), {FIELD_TYPE_DATE}, {FIELD_TYPE_INT}});
    rec->setField(3, ZEBInt(258));
    EXPECT_EQ(packed(*rec), QByteArray::fromHex("00  01 05 0d  ad02 02 01 08  01 00 01 02 02 c3a9 00"
                                                "    03 01 04 02010000  00"));
}

TEST_F(Packing, ValuesOutliveRetypingAndDroppingTheirFields) {
    const std::vector<FieldDef> original = {{FIELD_TYPE_STRING}, {FIELD_TYPE_INT}, {FIELD_TYPE_DATE}};
    auto rec = define(personType, original);
    rec->setField(1, "twelve");
    rec->setField(2, ZEBInt(57));
    rec->setField(3, ZEBDate(5, 3, 1998));

    rec = reloaded(*rec, {{FIELD_TYPE_INT}, {FIELD_TYPE_RECNUM}});
    EXPECT_EQ(rec->getField(1), "0");
    EXPECT_EQ(rec->getField(2), "57");
    rec->setField(1, ZEBInt(12));

    rec = reloaded(*rec->copyRec(), original);
    EXPECT_EQ(rec->getField(1), "twelve");
    EXPECT_EQ(rec->getField(3), "03/05/1998");
    EXPECT_EQ(reloaded(*rec, {{FIELD_TYPE_INT}})->getField(1), "12");
}

TEST_F(Packing, SubRecordsOutliveAnotherElementTypeAndAMissingDefinition) {
    constexpr RecType addressType = 302;
    auto rec = withPhones({"a", "b"});
    define(addressType, {{FIELD_TYPE_STRING}});
    rec = reloaded(*rec, {arrayOf(addressType)});
    EXPECT_TRUE(rec->arrayField(1)->isEmpty());

    ZEBRecDef::setItemDefList(phoneType, nullptr);
    rec = reloaded(*reloaded(*rec, {arrayOf(phoneType)}), {arrayOf(phoneType)});
    EXPECT_TRUE(rec->arrayField(1)->isEmpty());

    define(phoneType, {{FIELD_TYPE_STRING}});
    rec->arrayField(1)->addNew()->setField(1, "c");
    EXPECT_EQ(listing(*reloaded(*rec, {arrayOf(phoneType)})->arrayField(1)), "1:a 2:b 3:c");
}

TEST_F(Packing, SubRecordNumbersNeverShiftOrComeBack) {
    auto rec = withPhones({"a", "b", "c", "d"});
    ZEBRecArray& phones = *rec->arrayField(1);
    phones.setDefaultRecNum(3);
    phones.moveItem(*phones.find(3), 1);
    ASSERT_EQ(phones.find(1)->deleteRec(), RC_OK);
    ASSERT_EQ(phones.find(4)->deleteRec(), RC_OK);

    rec = reloaded(*rec, {arrayOf(phoneType)});
    rec->arrayField(1)->addNew()->setField(1, "e");
    rec->arrayField(1)->moveItem(*rec->arrayField(1)->find(2), 1);
    EXPECT_EQ(listing(*rec->arrayField(1)), "2:b 3:c 5:e");
    EXPECT_EQ(rec->findDefaultSubRec(phoneType)->getField(1), "c");
}

TEST_F(Packing, DamagedBytesAreRefusedOrMakeASoundRecord) {
    const auto rec = fullRecord();
    const QByteArray bytes = packed(*rec);
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(unpack(*rec, QByteArray(bytes.data(), size)), RC_DAMAGED) << size;

    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        QByteArray garbled = bytes;
        for (int n = round % 3; n >= 0; --n) garbled[random() % bytes.size()] = static_cast<char>(random());
        if (unpack(*rec, garbled) == RC_OK) {
            ASSERT_EQ(unpack(*rec, packed(*rec)), RC_OK) << garbled.toHex().toStdString();
        }
    }
}

TEST_F(Packing, NestingIsLimitedAlikeInBothDirections) {
    const auto rec = define(personType, {arrayOf(personType)});
    ZEBRec* innermost = rec.get();
    for (int depth = 0; depth < ZEBRecArray::maxNesting; ++depth)
        innermost = innermost->arrayField(1)->addNew();
    const QByteArray deepest = packed(*rec);
    const auto loaded = rec->constructRec();
    EXPECT_EQ(unpack(*loaded, deepest), RC_OK);
    EXPECT_EQ(unpack(*loaded->arrayField(1)->addNew(), deepest), RC_DAMAGED);

    innermost->arrayField(1)->addNew();
    ZEBPackBuffer buffer;
    messages.expectMessage("inside one another");
    EXPECT_EQ(rec->pack(buffer), RC_REFUSED);
}

}  // namespace
