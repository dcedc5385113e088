/*
 * Checks which records a ZEBItemSearch accepts, by handing compareToRec four records and spelling
 * the accepted ones as letters. The fixture builds three people and a note, one person being left
 * without values to show how empty fields compare. The tests then add criteria that must all hold,
 * criteria of which one is enough, a free text or a template item. Records are compared as they
 * stand in memory, so a test may change them without saving.
 */
#include "tests/support/data_fixture.h"
#include "zebitems/model/search/item_search.h"

namespace {

using enum SearchOp;

// The numbers follow the order of the fields given to defineType in SetUp, so both must be changed
// together.
enum PersonField : FieldNum { name = 1, age, born, wakes, savings, height, commute, phones };
enum PhoneField : FieldNum { kind = 1, digits };

class Criteria : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Phone comes first because the phones field of Person needs its type number in setting2.
        phone = defineType("Phone", {{FIELD_TYPE_STRING}, {FIELD_TYPE_STRING}});
        person = defineType("Person", {{.type = FIELD_TYPE_STRING, .specialId = iconTextFieldId},
                                       {FIELD_TYPE_INT},
                                       {FIELD_TYPE_DATE},
                                       {FIELD_TYPE_TIME},
                                       {FIELD_TYPE_MONEY},
                                       {FIELD_TYPE_NUMBER},
                                       {FIELD_TYPE_DURATION},
                                       {.type = FIELD_TYPE_ARRAY, .setting2 = std::int32_t(phone)}});
        // The icon text is field 2 here but field 1 in Person, so a match between the two types
        // has to go by the special id and not by the field number.
        note = defineType("Note",
                          {{FIELD_TYPE_STRING}, {.type = FIELD_TYPE_STRING, .specialId = iconTextFieldId}});
        recs.push_back(addRecord(person, {ZEBString("Ada"), ZEBInt(-3), ZEBDate(1, 2, 1950), ZEBTime(6, 0),
                                          ZEBMoney{10.25}, ZEBNumber{1.5}, ZEBDuration(30)}));
        recs.push_back(addRecord(person, {ZEBString("Éva Adams"), ZEBInt(40), ZEBDate(1, 2, 1990),
                                          ZEBTime(23, 0), ZEBMoney{99.0}, ZEBNumber{2.5}, ZEBDuration(90)}));
        recs.push_back(addRecord(person));
        recs.push_back(addRecord(note, {ZEBString("Milk"), ZEBString("Ada's list")}));
        addPhone(*recs[0], "Home", "111");
        addPhone(*recs[0], "Work", "222");
        addPhone(*recs[1], "Home", "222");
    }
    void TearDown() override {
        // Releases the records before the base fixture is torn down.
        recs.clear();
        DataTest::TearDown();
    }

    static ZEBSubRec* addPhone(ZEBRec& owner, const ZEBString& itsKind, const ZEBString& itsDigits) {
        ZEBSubRec* added = owner.arrayField(phones)->addNew();
        added->setField(kind, itsKind);
        added->setField(digits, itsDigits);
        return added;
    }

    /// A, B and C are the people, and N is the note.
    std::string passing(const ZEBItemSearch& search) const {
        std::string letters;
        for (std::size_t index = 0; index < recs.size(); ++index) {
            // The index picks the letter, so recs must keep the order A, B, C, N.
            if (search.compareToRec(*recs[index]) == RC_OK) letters += "ABCN"[index];
        }
        return letters;
    }

    RecType phone = 0, person = 0, note = 0;
    std::vector<RecPtr<ZEBItem>> recs;
};

TEST_F(Criteria, CompareEachTypeOfField) {
    const struct {
        FieldNum field;
        SearchOp op;
        ZEBString value;
        const char* expected;
        // Decides what an empty value means: when false the criterion is ignored and "" lets all
        // three people through; when true it asks for an empty field and only C passes.
        bool appliesWhenEmpty = false;
    } cases[] = {
        {name, Equal, "ADA", "A"},
        {name, StartsWith, "éva", "B"},
        {name, Contains, "ada", "AB"},
        {name, Greater, "ada", "B"},
        {name, LessOrEqual, "ADA", "AC"},
        {name, Equal, "", "ABC"},
        {name, Equal, "", "C", true},
        {age, Less, "1", "AC"},
        {age, Contains, "4", ""},
        {age, GreaterOrEqual, "0", "BC", true},
        {born, Greater, "2/1/1950", "B"},
        {born, Equal, "", "C", true},
        {wakes, GreaterOrEqual, "6:00", "AB"},
        {savings, LessOrEqual, "10.25", "AC"},
        {savings, Equal, "99", "B"},
        {height, Less, "2.5", "AC"},
        {commute, Greater, "0:30", "B"},
        {FIELD_NUM_RECNUM, Greater, QString::number(recs[0]->recNum), "BC"},
        {0, Equal, "dam", "B"},
        {0, Equal, "222", ""},
    };
    // Empty fields compare as lowest or zero: C has no age, yet passes both "less than 1" and "at
    // least 0". Dates are read month first, so "2/1/1950" is A's own birthday, 1 February, and
    // only B is later. Field 0 looks inside any text of the person, finding "dam" in Adams, but
    // not in the phones.
    for (const auto& [field, op, value, expected, appliesWhenEmpty] : cases) {
        ZEBItemSearch search(0, person);
        EXPECT_EQ(search.addAndFieldMatch(person, field, op, value, appliesWhenEmpty), RC_OK);
        EXPECT_EQ(passing(search), expected) << field << ' ' << value.toStdString();
    }
}

TEST_F(Criteria, OnSubRecordsMustHoldForOneAndTheSame) {
    ZEBItemSearch all;
    all.addAndFieldMatch(phone, kind, Equal, "home");
    EXPECT_EQ(passing(all), "AB");
    all.addAndFieldMatch(person, name, Contains, "a");
    // A has a Home phone and a phone 222, but they are two different phones; only B has both in
    // one.
    all.addAndFieldMatch(phone, digits, Equal, "222");
    EXPECT_EQ(passing(all), "B");

    ZEBItemSearch any;
    any.addOrFieldMatch(phone, kind, Equal, "work");
    any.addOrFieldMatch(note, 1, Equal, "milk");
    addPhone(*recs[2], "Work", "")->markDeleted();
    EXPECT_EQ(passing(any), "AN");

    recs[2]->addLink(recs[3]->recNum);
    any.addOrFieldMatch(linkType, ZEBLinkSubItem::linkedRecNumField, Equal, QString::number(recs[3]->recNum));
    EXPECT_EQ(passing(any), "ACN");
}

TEST_F(Criteria, FindATextAnywhere) {
    EXPECT_EQ(passing(ZEBItemSearch(0, anyType, "aDa")), "ABN");
    EXPECT_EQ(passing(ZEBItemSearch(0, person, "11")), "A");

    ZEBItemSearch search;
    search.addAndFieldMatch(0, 0, Contains, "");
    EXPECT_EQ(passing(search), "ABCN");
    // An empty "or" criterion does not apply, and a list in which none applies accepts nothing,
    // unlike the empty "and" criterion above.
    search.addOrFieldMatch(0, 0, Contains, "");
    EXPECT_EQ(passing(search), "");
    search.addOrFieldMatch(0, 0, Contains, "WORK");
    EXPECT_EQ(passing(search), "A");
}

TEST_F(Criteria, FollowATemplatesValuesAndSpecialFields) {
    const auto pattern = NewItem(person);
    // The search keeps the pointer and reads the template at each comparison, so the changes below
    // take effect without a new search, and pattern must outlive it.
    const ZEBItemSearch search(0, anyType, {}, pattern.get());
    EXPECT_EQ(passing(search), "ABCN");
    pattern->setField(name, ZEBString("*ada*"));
    EXPECT_EQ(passing(search), "ABN");
    pattern->setField(name, ZEBString("?da"));
    EXPECT_EQ(passing(search), "A");
    pattern->setField(name, ZEBString());
    addPhone(*pattern, "", "222");
    // C fails for want of a phone 222, while N passes because a note has no phones field to
    // compare.
    EXPECT_EQ(passing(search), "ABN");
    pattern->setField(commute, ZEBDuration(90));
    EXPECT_EQ(passing(search), "BN");
    // Each phone in the template needs a match: B has 222 but no Work phone, and A already fails
    // on commute.
    addPhone(*pattern, "Work", "");
    EXPECT_EQ(passing(search), "N");
}

TEST_F(Criteria, ThatMakeNoSenseMatchNothingAndAreReportedAtMostOnce) {
    const struct {
        RecType type;
        FieldNum field;
        SearchOp op;
        const char* value;
        const char* check = nullptr;
    } cases[] = {
        {person, age, Equal, "forty"},
        {person, born, Greater, "2/30/1990"},
        {person, 99, Equal, ""},
        {phone, 99, Equal, "x"},
        {person, phones, Equal, "x", "Illegal Field Type"},
        {person, name, SearchOp(8), "Ada", "Illegal Search Operator"},
    };
    for (const auto& [type, field, op, value, check] : cases) {
        if (check) messages.expectCheck(check);
        ZEBItemSearch search(0, person);
        EXPECT_EQ(search.addAndFieldMatch(type, field, op, value), RC_INVALID_INPUT) << value;
        EXPECT_EQ(passing(search), "") << value;
        // Moves the rejected criterion into the other list, where it must accept nothing as well.
        std::swap(search.andList, search.orList);
        EXPECT_EQ(passing(search), "") << value;
    }

    ZEBItemSearch retyped(0, person);
    // Put in directly, past the checks of addAndFieldMatch, to give a text field a number to
    // compare with.
    retyped.andList.emplace_back(person, name, Greater, ZEBFieldInfo(FIELD_TYPE_INT, ZEBInt(1)));
    EXPECT_EQ(passing(retyped), "");

    messages.allow("!= NULL");
    ZEBItemSearch gone;
    EXPECT_EQ(gone.addAndFieldMatch(9999, name, Equal, ""), RC_INVALID_INPUT);
    EXPECT_EQ(passing(gone), "");
}

}  // namespace
