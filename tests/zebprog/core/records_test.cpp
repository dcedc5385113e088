#include <atomic>
#include <thread>

#include "tests/zebprog/core/record_fixture.h"
#include "zebprog/core/search.h"

namespace {

TEST_F(Records, AValueThatDoesNotSuitItsFieldChangesNothing) {
    const auto rec = define(personType, {{FIELD_TYPE_DATE}, {FIELD_TYPE_RECNUM}});
    EXPECT_FALSE(rec->setField(1, "soon"));
    EXPECT_FALSE(rec->setField(1, ZEBInt(3)));
    EXPECT_FALSE(rec->setField(3, "x"));
    EXPECT_FALSE(rec->isChanged());
    messages.expectCheck("Field 1");
    EXPECT_EQ(rec->field<ZEBString>(1), "");

    EXPECT_TRUE(rec->setField(FIELD_NUM_STATUS, ZEBInt(STATUS_DELETED)));
    EXPECT_TRUE(rec->isDeleted() && rec->isChanged());
    EXPECT_EQ(rec->getFieldInfo(2)->type(), FIELD_TYPE_RECNUM);
}

TEST_F(Records, AreCalledByTheirMainText) {
    const FieldDef text{FIELD_TYPE_STRING};
    const struct {
        std::vector<FieldDef> fields;
        const char* title;
    } cases[] = {
        {{text, text, {.type = FIELD_TYPE_STRING, .specialId = iconTextFieldId}}, "3"},
        {{{.type = FIELD_TYPE_INT, .stored = false}, text, text}, "2"},
        {{text, text, text}, "brief"},
    };
    for (const auto& [fields, title] : cases) {
        const auto rec = define(personType, fields);
        rec->recDef()->dataStringFunction = [](const ZEBRec&, const ZEBIntArray*, DataForm form) {
            return ZEBString(form == DataForm::brief ? "brief" : "full");
        };
        for (const FieldNum n : {1, 2, 3}) rec->setField(n, ZEBString::number(n));
        EXPECT_EQ(rec->titleString(), title);
    }
    const auto nameless = define(personType, {});
    nameless->recNum = 7;
    EXPECT_EQ(nameless->titleString(true), "Thing #7");
}

TEST_F(Records, WalksSkipDeletedSubRecordsWhichPositionsStillReach) {
    const auto rec = withPhones({"a", "b", "c", "d"});
    ZEBRecArray& phones = *rec->arrayField(1);
    ASSERT_EQ(phones.at(1)->deleteRec(), RC_OK);
    ASSERT_EQ(phones.at(3)->deleteRec(), RC_OK);
    phones.at(4)->status |= STATUS_HIDDEN;

    EXPECT_EQ(phones.getItem(firstItem)->getItem(nextItem)->getField(1), "d");
    EXPECT_EQ(phones.at(2)->getItem(prevItem), nullptr);
    EXPECT_EQ(phones.at(2)->getItem(prevItem, {.includeDeleted = true})->getField(1), "a");
    EXPECT_EQ(phones.getItem(RecNum{3}), nullptr);
    EXPECT_EQ(phones.defaultRecNum(), 2u);
    ZEBSearch visible;
    visible.options = SEARCH_SKIP_HIDDEN;
    EXPECT_EQ(phones.getItem(lastItem, &visible)->getField(1), "b");

    EXPECT_EQ(phones.count(), 4);
    rec->purgeDeletedSubRecs();
    EXPECT_EQ(phones.count(), 2);
}

TEST_F(Records, ASubRecordJoinsWhenSavedAndMarksTheOutermostRecord) {
    const auto rec = define(personType, {{FIELD_TYPE_STRING}, arrayOf(personType)});
    ZEBRecArray& inner = *rec->arrayField(2)->addNew()->arrayField(2);
    inner.addNew()->setField(1, "a");
    rec->setChanged(false);

    const auto copy = inner.at(1)->copyRec();
    copy->ramFlags |= RECFLAG_MAKE_DEFAULT;
    EXPECT_FALSE(rec->isChanged());
    ASSERT_EQ(copy->save(), RC_OK);
    EXPECT_EQ(listing(inner), "1:a 2:a");
    EXPECT_EQ(inner.defaultItem(), copy.get());
    EXPECT_TRUE(rec->isChanged());
}

TEST_F(Records, AFullArrayRefusesAndStaysAsItWas) {
    const auto rec = withPhones(QStringList(ZEBRecArray::maxCount, "x"));
    const QByteArray before = packed(*rec);
    const auto extra = rec->arrayField(1)->getItem(newItem);
    messages.expectMessage("255");
    EXPECT_EQ(extra->save(), RC_ARRAY_FULL);
    EXPECT_EQ(extra->recNum, 0u);
    EXPECT_EQ(packed(*rec), before);
    EXPECT_EQ(unpack(*rec, before), RC_OK);
}

TEST_F(Records, SubRecordsOutliveTheirArrayAndAFailedDeleteLeavesNoMark) {
    auto rec = withPhones({"a"});
    const auto member = rec->arrayField(1)->getItem(firstItem);
    const auto unsaved = rec->arrayField(1)->getItem(newItem);
    rec.reset();

    EXPECT_EQ(unsaved->save(), RC_NOT_FOUND);
    EXPECT_EQ(member->deleteRec(), RC_NOT_FOUND);
    EXPECT_FALSE(member->isDeleted());
    EXPECT_EQ(member->getItem(nextItem), nullptr);
    EXPECT_EQ(member->getField(1), "a");
}

using Definitions = Records;

TEST_F(Definitions, AreLoadedOnceAndStayAliveWhenDropped) {
    static int loads;
    loads = 0;
    ZEBRecDef::loadItemDefFPtr = [](RecType type, bool isSub) {
        ++loads;
        EXPECT_EQ(ZEBRecDef::getItemDef(type, isSub), nullptr) << "asking for itself must end";
        return makeDef(type, {{FIELD_TYPE_STRING, "Name"}});
    };
    ZEBRecDef* first = ZEBRecDef::getItemDef(personType);
    const auto rec = first->constructRec();
    EXPECT_EQ(ZEBRecDef::getItemDef(personType), first);
    EXPECT_NE(ZEBRecDef::getItemDef(personType, true), first);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(ZEBRecDef::getDefTypeIfSet("THING"), personType);

    ZEBRecDef::setItemDefList(personType, nullptr);
    EXPECT_NE(ZEBRecDef::getItemDef(personType), first);
    EXPECT_EQ(rec->recDef()->getFieldName(1), "Name");
}

TEST_F(Definitions, OneThatAnotherThreadReplacesDuringItsLoadIsLoadedAgain) {
    static std::atomic<int> storedFields;
    storedFields = 1;
    ZEBRecDef::loadItemDefFPtr = [](RecType type, bool) {
        auto def = makeDef(type, std::vector<FieldDef>(storedFields, {FIELD_TYPE_INT}));
        if (storedFields.exchange(2) == 1)
            std::thread([=] { ZEBRecDef::setItemDefList(type, nullptr); }).join();
        return def;
    };
    EXPECT_EQ(ZEBRecDef::getItemDef(personType)->numFields(), 2);
}

}  // namespace
