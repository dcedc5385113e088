#include "tests/zebitems/model/index/people_fixture.h"

namespace {

using enum SearchOp;

class IndexChoice : public PeopleTest {
protected:
    struct Condition {
        FieldNum field;
        SearchOp op;
        const char* value;
    };

    void SetUp() override {
        PeopleTest::SetUp();
        AddQuickList("list", personType);
        byName = AddIndex("name", personType, {lastField, firstField});
        byLast = AddIndex("last", personType, {lastField});
        byFirst = AddIndex("first", personType, {firstField});
        byAge = AddIndex("age", personType, {ageField});
    }

    std::unique_ptr<ZEBItemSearch> choose(const std::vector<Condition>& all,
                                          const std::vector<Condition>& any = {}) const {
        auto search = std::make_unique<ZEBItemSearch>();
        for (const auto& [field, op, value] : all) search->addAndFieldMatch(personType, field, op, value);
        for (const auto& [field, op, value] : any) search->addOrFieldMatch(personType, field, op, value);
        search->setBestIndex();
        return search;
    }

    static ZEBString keys(const ZEBItemSearch& search) {
        ZEBString start, stop;
        for (const auto& key : search.startKeys) AppendPart(start, ",", key.text());
        for (const auto& key : search.stopKeys) AppendPart(stop, ",", key.text());
        return start + ".." + stop;
    }

    int byName = 0, byLast = 0, byFirst = 0, byAge = 0;
};

TEST_F(IndexChoice, AndConditionsTakeTheFirstIndexThatTheyBound) {
    const struct {
        std::vector<Condition> conditions;
        int index;
        const char* keys;
    } cases[] = {
        {{{lastField, Equal, "Ng"}, {firstField, Greater, "B"}}, byName, "Ng,B..Ng"},
        {{{lastField, Less, "Ng"}, {firstField, Equal, "Al"}}, byName, "..Ng"},
        {{{ageField, GreaterOrEqual, "3"}, {ageField, Less, "9"}}, byAge, "3..9"},
        {{{lastField, Equal, ""}, {firstField, StartsWith, "A"}}, byFirst, "A..A"},
        {{{lastField, Contains, "Ng"}}, itemTypeIndexNum, ".."},
    };
    for (const auto& [conditions, index, expectedKeys] : cases) {
        const auto search = choose(conditions);
        EXPECT_EQ(search->itemType, personType);
        EXPECT_EQ(search->indexNum, index) << expectedKeys;
        EXPECT_EQ(keys(*search), expectedKeys);
    }
}

TEST_F(IndexChoice, ATemplateGivesThePrefixBeforeItsWildcards) {
    const auto pattern = NewItem(personType);
    pattern->setField(lastField, ZEBString("*son"));
    pattern->setField(firstField, ZEBString("Berta?d*"));
    ZEBItemSearch search(0, anyType, {}, pattern.get());
    search.setBestIndex();
    EXPECT_EQ(search.indexNum, byFirst);
    EXPECT_EQ(keys(search), "Berta..Berta");

    search.addAndFieldMatch(personType, ageField, Equal, "3");
    search.setBestIndex();
    EXPECT_EQ(search.indexNum, itemTypeIndexNum);
}

TEST_F(IndexChoice, OrConditionsWalkTheirOwnRangesTogetherInKeyOrder) {
    const RecNum dale = addPerson("Dale", "Zoe");
    const RecNum both = addPerson("Dean", "Ann");
    addPerson("Ann", "Dale");
    const RecNum firstOnly = addPerson("Young", "Ann");
    const RecNum sameKey = addPerson("Dale", "Tom");

    const auto search = choose({}, {{lastField, StartsWith, "d"}, {firstField, Equal, "ann"}});
    EXPECT_EQ(search->merged.size(), 2U);
    EXPECT_EQ(search->indexNum, byLast);
    EXPECT_THAT(Walked(*search), ElementsAre(firstOnly, dale, sameKey, both));
    EXPECT_THAT(Walked(*choose({}, {{lastField, Equal, "Young"}, {lastField, Equal, "Dean"}})),
                ElementsAre(both, firstOnly));

    EXPECT_EQ(search->setCurIndexEntryFromRec(*FetchItem(dale)), RC_OK);
    EXPECT_EQ(search->setCurIndexEntryFromRec(*FetchItem(mainFolderNum)), RC_REFUSED);
    EXPECT_TRUE(search->isSameSearch(search->clone().get()));
    EXPECT_FALSE(
        search->isSameSearch(choose({}, {{lastField, StartsWith, "d"}, {firstField, Equal, "al"}}).get()));
}

TEST_F(IndexChoice, OrConditionsThatNoIndexesCoverLeaveTheSearchUnindexed) {
    const std::vector<Condition> cases[] = {
        {{lastField, Equal, "Ng"}, {ageField, Equal, "3"}},
        {{lastField, Equal, "Ng"}, {firstField, Equal, "*l"}},
        std::vector<Condition>(maxMergedIndexes + 1, {lastField, Equal, "Ng"}),
    };
    for (const auto& conditions : cases) {
        const auto search = choose({}, conditions);
        EXPECT_FALSE(search->usesIndex());
        EXPECT_TRUE(search->merged.empty());
    }
    EXPECT_EQ(choose({}, {{lastField, Equal, ""}, {firstField, Equal, "*l"}, {firstField, Equal, ""}})
                  ->merged.size(),
              1U);
}

TEST_F(IndexChoice, AConditionOnASubRecordTypeStillFindsTheOwners) {
    const RecType familyType =
        defineType("Family", {{.type = FIELD_TYPE_ARRAY, .setting2 = static_cast<int>(personType)}});
    const auto family = NewItem(familyType);
    addSubRecord(*family, 1, {ZEBString("Ng")});
    ASSERT_EQ(family->save(), RC_OK);
    const RecNum single = addPerson("Ng");

    EXPECT_THAT(Walked(*choose({{lastField, Equal, "Ng"}})), ElementsAre(family->recNum, single));
    EXPECT_THAT(Walked(*choose({}, {{lastField, Equal, "Ng"}})), ElementsAre(family->recNum, single));
}

TEST_F(IndexChoice, ANamedFieldIsWalkedFromAStartTextToEverythingThatBeginsWithAStopText) {
    addPerson("", "Ber");
    const RecNum bert = addPerson("", "bert");
    const RecNum carla = addPerson("", "Carla");
    addPerson("", "Cas");
    ZEBItemSearch search(0, personType);
    search.setBestIndex(personType, firstField, "Bert", "car");
    EXPECT_EQ(search.indexNum, byFirst);
    EXPECT_THAT(Walked(search), ElementsAre(bert, carla));

    search.setBestIndex(personType, FIELD_NUM_RECNUM, "1", "2");
    EXPECT_EQ(search.indexNum, itemTypeIndexNum);
}

}  // namespace
