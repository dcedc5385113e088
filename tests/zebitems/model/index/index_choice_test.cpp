/*
 * Checks how a search picks an index and walks its key range. Conditions or a template go into a
 * search, setBestIndex() chooses among the indexes that SetUp() adds, and the tests compare the
 * index number, the start and stop keys and the records walked. And-conditions that bound no index
 * fall back to itemTypeIndexNum, while or-conditions that are not all covered leave the search
 * unindexed. The order in which SetUp() adds the indexes matters, since an earlier index is
 * preferred to a later one that fits as well.
 */
#include <QFile>

#include <limits>

#include "tests/zebitems/model/index/people_fixture.h"
#include "zebdb/storage/db_file.h"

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
        // The quick list is stored as an index of the type too, ahead of the others, so a choice
        // that ignored the kind of index would land on it.
        AddQuickList("list", personType);
        // Both this and "last" begin with the last name; being added first makes this the answer
        // for and-conditions on it.
        byName = AddIndex("name", personType, {lastField, firstField});
        byLast = AddIndex("last", personType, {lastField});
        byFirst = AddIndex("first", personType, {firstField});
        byAge = AddIndex("age", personType, {ageField});
    }

    // The conditions go in before setBestIndex(), because the choice is made from those present at
    // the call; one added later needs another call.
    std::unique_ptr<ZEBItemSearch> choose(const std::vector<Condition>& all,
                                          const std::vector<Condition>& any = {}) const {
        auto search = std::make_unique<ZEBItemSearch>();
        for (const auto& [field, op, value] : all) search->addAndFieldMatch(personType, field, op, value);
        for (const auto& [field, op, value] : any) search->addOrFieldMatch(personType, field, op, value);
        search->setBestIndex();
        return search;
    }

    // A side without a bound stays empty, so "..Ng" is a range with a stop key only.
    static ZEBString keys(const ZEBItemSearch& search) {
        ZEBString start, stop;
        for (const auto& key : search.startKeys) AppendPart(start, ",", key.text());
        for (const auto& key : search.stopKeys) AppendPart(stop, ",", key.text());
        return start + ".." + stop;
    }

    int byName = 0, byLast = 0, byFirst = 0, byAge = 0;
};

TEST_F(IndexChoice, AndConditionsTakeTheFirstIndexThatTheyBound) {
    // An equal last name fixes the first key part, so the first name can extend the start key:
    // "Ng,B..Ng". Less fixes nothing, so the equal first name adds no part, and byName is still
    // taken before byFirst. Two conditions on one field can supply one end each, as in "3..9". An
    // empty value sets no bound, which sends the fourth case to byFirst, and Contains bounds
    // nothing at all.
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
    // A leading wildcard leaves no prefix, so byName has no bound for its first key part.
    // "Berta?d*" is cut at the question mark, and "Berta" bounds byFirst at both ends.
    pattern->setField(lastField, ZEBString("*son"));
    pattern->setField(firstField, ZEBString("Berta?d*"));
    ZEBItemSearch search(0, anyType, {}, pattern.get());
    search.setBestIndex();
    EXPECT_EQ(search.indexNum, byFirst);
    EXPECT_EQ(keys(search), "Berta..Berta");

    // The template and the condition would each bound an index alone, but together they get none.
    // The new choice must also replace byFirst from the call before.
    search.addAndFieldMatch(personType, ageField, Equal, "3");
    search.setBestIndex();
    EXPECT_EQ(search.indexNum, itemTypeIndexNum);
}

TEST_F(IndexChoice, OrConditionsWalkTheirOwnRangesTogetherInKeyOrder) {
    const RecNum dale = addPerson("Dale", "Zoe");
    const RecNum both = addPerson("Dean", "Ann");
    // Has matching texts in the wrong fields: Ann is the last name here and Dale the first, so
    // neither condition may find it.
    addPerson("Ann", "Dale");
    const RecNum firstOnly = addPerson("Young", "Ann");
    const RecNum sameKey = addPerson("Dale", "Tom");

    const auto search = choose({}, {{lastField, StartsWith, "d"}, {firstField, Equal, "ann"}});
    EXPECT_EQ(search->merged.size(), 2U);
    // With two ranges merged, indexNum names the index of the first condition.
    EXPECT_EQ(search->indexNum, byLast);
    // In key order the two ranges give Ann, Ann, Dale, Dale, Dean. Dean Ann lies in both and must
    // come out once, which happens at Dean and not at the earlier Ann. The two equal Dales keep
    // the order in which they were added.
    EXPECT_THAT(Walked(*search), ElementsAre(firstOnly, dale, sameKey, both));
    EXPECT_THAT(Walked(*choose({}, {{lastField, Equal, "Young"}, {lastField, Equal, "Dean"}})),
                ElementsAre(both, firstOnly));

    EXPECT_EQ(search->setCurIndexEntryFromRec(*FetchItem(dale)), RC_OK);
    // The main folder is no person and lies in neither range, yet positioning from it still
    // succeeds.
    EXPECT_EQ(search->setCurIndexEntryFromRec(*FetchItem(mainFolderNum)), RC_OK);
    EXPECT_TRUE(search->isSameSearch(search->clone().get()));
    EXPECT_FALSE(
        search->isSameSearch(choose({}, {{lastField, StartsWith, "d"}, {firstField, Equal, "al"}}).get()));
}

TEST_F(IndexChoice, OrConditionsThatNoIndexesCoverLeaveTheSearchUnindexed) {
    // One unsuitable condition is enough to give up the indexes, since walking only the covered
    // ranges would miss records. In the first case both fields have an index, but texts and
    // numbers are not merged. In the second, "*l" has no prefix to bound a range. The third has
    // one range more than maxMergedIndexes.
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
    // A family holds persons as sub records; setting2 of the array field is their type.
    const RecType familyType =
        defineType("Family", {{.type = FIELD_TYPE_ARRAY, .setting2 = static_cast<int>(personType)}});
    const auto family = NewItem(familyType);
    addSubRecord(*family, 1, {ZEBString("Ng")});
    ASSERT_EQ(family->save(), RC_OK);
    const RecNum single = addPerson("Ng");

    // The conditions name the person type, but what is found is the record that owns the matching
    // sub record, next to the person who stands alone.
    EXPECT_THAT(Walked(*choose({{lastField, Equal, "Ng"}})), ElementsAre(family->recNum, single));
    EXPECT_THAT(Walked(*choose({}, {{lastField, Equal, "Ng"}})), ElementsAre(family->recNum, single));
}

TEST_F(IndexChoice, AnAmountOrNumberThatIsNoNumberIsZeroAndAnIndexFindsItAsAWalkWithoutOneDoes) {
    const RecType type = defineType("Measure", {{FIELD_TYPE_NUMBER, "Size"}, {FIELD_TYPE_MONEY, "Price"}});
    AddIndex("size", type, {1});
    AddIndex("price", type, {2});
    constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();
    const RecNum setAsNoNumber = addRecord(type, {ZEBNumber{noNumber}, ZEBMoney{noNumber}})->recNum;
    const RecNum storedAsNoNumber = addRecord(type, {ZEBNumber{1.5}, ZEBMoney{1.5}})->recNum;
    const RecNum nine = addRecord(type, {ZEBNumber{9.0}, ZEBMoney{9.0}})->recNum;
    // As another program or a damaged file could leave it: 1.5 becomes a NaN in both fields.
    Connection& sql = ItemDb()->file().thread().sql;
    QByteArray packed;
    {
        // The block ends this query before the same connection updates the row it has read.
        Query stored = sql.query("SELECT packed FROM records WHERE num = ?", storedAsNoNumber);
        ASSERT_TRUE(stored.next());
        packed = stored.bytes(0).toByteArray();
    }
    // These are the bytes of the double 1.5, lowest first. They must occur exactly twice, once per
    // field, or the replacement would miss a field or alter something else. Changing the last two
    // to f87f gives a quiet NaN.
    const QByteArray oneAndAHalf = QByteArray::fromHex("000000000000f83f");
    ASSERT_EQ(packed.count(oneAndAHalf), 2);
    sql.run("UPDATE records SET packed = ? WHERE num = ?",
            QByteArrayView(packed.replace(oneAndAHalf, QByteArray::fromHex("000000000000f87f"))),
            storedAsNoNumber);
    // Without its file an index is rebuilt on opening. If the files stayed, the entries made from
    // 1.5 would be kept and the NaN would never reach a key.
    for (const char* file : {"size.dbi", "price.dbi"}) QFile::remove(folder.filePath(file));
    reopen();
    EXPECT_EQ(FetchItem(setAsNoNumber)->getField(1), "0");
    EXPECT_EQ(FetchItem(storedAsNoNumber)->getField(2), "0.00");

    // A NaN compares false with every number, so unless it counts as zero both records would drop
    // out of all these ranges. As zero they lie above -5 and below 5 but not above 1.
    const struct {
        SearchOp op;
        const char* value;
        RecNums expected;
    } cases[] = {
        {Greater, "-5", {setAsNoNumber, storedAsNoNumber, nine}},
        {GreaterOrEqual, "-0.01", {setAsNoNumber, storedAsNoNumber, nine}},
        {Less, "5", {setAsNoNumber, storedAsNoNumber}},
        {LessOrEqual, "0.01", {setAsNoNumber, storedAsNoNumber}},
        {Greater, "1", {nine}},
    };
    for (const FieldNum field : {1, 2}) {
        for (const auto& [op, value, expected] : cases) {
            ZEBItemSearch unindexed(0, type);
            unindexed.addAndFieldMatch(type, field, op, value);
            ZEBItemSearch indexed(0, type);
            indexed.addAndFieldMatch(type, field, op, value);
            indexed.setBestIndex();
            // Without this, a fall back to the type index would make both walks the same and the
            // comparison would prove nothing.
            EXPECT_GT(indexed.indexNum, itemTypeIndexNum) << field << " " << value;
            EXPECT_EQ(Walked(unindexed), expected) << field << " " << value;
            EXPECT_EQ(Walked(indexed), expected) << field << " " << value;
        }
    }
}

TEST_F(IndexChoice, ANamedFieldIsWalkedFromAStartTextToEverythingThatBeginsWithAStopText) {
    addPerson("", "Ber");
    const RecNum bert = addPerson("", "bert");
    const RecNum carla = addPerson("", "Carla");
    addPerson("", "Cas");
    ZEBItemSearch search(0, personType);
    // The start is a position in the order and the stop is a beginning: "Ber" sorts before "Bert"
    // and is left out, "bert" equals it whatever its case, "Carla" begins with "car", and "Cas"
    // lies beyond.
    search.setBestIndex(personType, firstField, "Bert", "car");
    EXPECT_EQ(search.indexNum, byFirst);
    EXPECT_THAT(Walked(search), ElementsAre(bert, carla));

    search.setBestIndex(personType, FIELD_NUM_RECNUM, "1", "2");
    EXPECT_EQ(search.indexNum, itemTypeIndexNum);

    // Sets a known choice first, to show that field 0 leaves it standing and returns 1. A new
    // search without a type answers the same call with RC_OK.
    search.setBestIndex(personType, firstField, "Bert", "car");
    EXPECT_EQ(search.setBestIndex(personType, 0, "Bert", "car"), 1);
    EXPECT_EQ(search.indexNum, byFirst);
    EXPECT_EQ(ZEBItemSearch().setBestIndex(personType, 0, "Bert", "car"), RC_OK);
}

TEST_F(IndexChoice, ABeginsWithTextBoundsTheWalkByAllOfItselfForItsWildcardsAreLettersThere) {
    const RecNum literal = addPerson("Ng", "ab*x");
    const RecNum wider = addPerson("Ng", "Abc");
    ZEBItemSearch search(0, personType);
    search.addAndFieldMatch(personType, lastField, Greater, "A");
    // The asterisk is an ordinary character in this condition, so "ab*x" matches and "Abc" does
    // not. In a template it would end the prefix and let both through.
    search.addAndFieldMatch(personType, firstField, StartsWith, "Ab*");
    search.setBestIndex();
    ASSERT_EQ(search.indexNum, byName);

    // The first field is only bounded below, so the second is tested entry by entry on the way.
    const WalkPlan plan = search.planWalk(*ItemDb());
    ASSERT_EQ(plan.ranges.size(), 1U);
    const IndexRange& range = plan.ranges.front();
    // Makes the entry with the tag that the plan walks, so its key has the form that the range is
    // tested against.
    const auto keyOf = [&](RecNum number) {
        return *range.tag->entryOf(number, personType, FetchItem(number).get());
    };
    // Both persons have the last name Ng, so only the second key part can tell them apart.
    EXPECT_EQ(range.tag->testRange(keyOf(literal), range.keys), RC_OK);
    EXPECT_EQ(range.tag->testRange(keyOf(wider), range.keys), RC_KEY_DIFFERS);
    EXPECT_THAT(Walked(search), ElementsAre(literal));
}

}  // namespace
