// Compares walks over indexes with looking at every record, on data and searches made from a seed.
#include <algorithm>
#include <map>
#include <random>

#include "tests/support/data_fixture.h"
#include "tests/support/index_helpers.h"
#include "zebdb/transaction.h"
#include "zebitems/model/search/search_criteria.h"

namespace {

// Field numbers count from 1, so field n is element n - 1 here. The strings must stay in front,
// because anyField takes fields 1 to textFields to be texts.
const std::initializer_list<FieldDef> fields = {
    {FIELD_TYPE_STRING}, {FIELD_TYPE_STRING}, {FIELD_TYPE_STRING},   {FIELD_TYPE_INT},
    {FIELD_TYPE_DATE},   {FIELD_TYPE_TIME},   {FIELD_TYPE_MONEY},    {FIELD_TYPE_NUMBER},
    {FIELD_TYPE_RECNUM}, {FIELD_TYPE_NUMBER}, {FIELD_TYPE_DURATION}, {FIELD_TYPE_SUBRECNUM},
};
constexpr int textFields = 3;

// Every choice, from the indexes to the bounds of a search, comes from one generator fed by the
// seed. A draw that is added or moved therefore changes all that follow it for the same seed.
class RandomSearches : public DataTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1. The limit must be above zero, so callers that pass a size need a
    // container that is not empty.
    int below(int limit) { return static_cast<int>(random() % limit); }
    template <class Value>
    Value oneOf(std::initializer_list<Value> values) {
        return values.begin()[below(static_cast<int>(values.size()))];
    }

    /// The stems end near the points where keys are cut, and cases of one letter differ in length.
    ZEBString anyText() {
        ZEBString text =
            oneOf<const char*>({"", "", "ab", "AB", "abcdefg", "abcdefghijlmnopqrtu", "ABCDEFGHIJLMNOPQRTUVW",
                                "ksksksksks", "\u212aſ\u212aſ\u212aſ\u212aſKS", "ääääääääää", "ÄÄÄÄÄÄÄÄÄÄ"});
        // Adds none to three pieces. They take one to four bytes each in UTF-8, and "*" among them
        // also puts wildcards inside stored values.
        for (int more = below(4); more > 0; --more)
            text += oneOf<const char*>(
                {"a", "B", "z", "k", "\u212a", "é", "É", "€", "😀", "𐐀", "𐐨", " ", "_", "*"});
        return text;
    }

    ZEBFieldInfo anyValue(FieldNum field) {
        const FieldType type = fields.begin()[field - 1].type;
        const int small = below(5);
        switch (type) {
            case FIELD_TYPE_STRING: return {type, anyText()};
            // A small of 0 gives a date without a value, so about one in five is empty. The others
            // fall on 1 to 4 January.
            case FIELD_TYPE_DATE: return {type, small ? ZEBDate(small, 1, oneOf({1950, 2070})) : ZEBDate()};
            case FIELD_TYPE_TIME: return {type, small ? ZEBTime(small * 6, 0) : ZEBTime()};
            // Amounts run from about -2 to 2 and may lie less than a hundredth apart, as 1 and
            // 1.004 do.
            case FIELD_TYPE_MONEY: return {type, ZEBMoney{small - 2 + oneOf({0.0, 0.004, -0.004, 0.01})}};
            case FIELD_TYPE_NUMBER: return {type, ZEBNumber{(small - 2) * 0.5}};
            case FIELD_TYPE_DURATION: return {type, ZEBDuration(small * 100)};
            default: return {type, ZEBInt(oneOf({INT32_MIN, -1, 0, 1, 256, INT32_MAX}))};
        }
    }

    RecType anyOfTheTypes() { return types[below(2)]; }
    // Half of the draws are kept to the three texts and the other half take any of the twelve
    // fields, so 1/2 + 1/2 * 3/12, or five in eight, are texts.
    FieldNum anyField() { return 1 + below(below(2) ? textFields : static_cast<int>(fields.size())); }

    // Every second index has just one field, the kind that merging needs; the others have one to
    // three, and a field may come up twice in one index.
    void addIndexes() {
        for (int made = 0; made < 14; ++made) {
            Index index{anyOfTheTypes(), {}};
            for (int count = made % 2 ? 1 : 1 + below(3); count > 0; --count)
                index.fields.push_back(anyField());
            // The name takes the count so far, so a second call goes on from i14 and meets no name
            // in use.
            AddIndex(ZEBString("i%1").arg(indexes.size()), index.type, index.fields);
            indexes.push_back(index);
        }
    }

    void changeRecords(int count) {
        ZEBTransaction transaction(*ItemDb());
        for (; count > 0; --count) {
            const bool isNew = records.empty() || below(3) == 0;
            // Moving a record out leaves an empty pointer in the map until the record is put back
            // after its save. A new record can be entered only then, since saving gives it its
            // number.
            auto rec = isNew ? NewItem(anyOfTheTypes())
                             : std::move(std::next(records.begin(), below(std::ssize(records)))->second);
            // A new record gets a value for all its fields, while in an old one each field changes
            // with a chance of one in three.
            for (FieldNum field = 1; field <= rec->numFields(); ++field) {
                if (isNew || below(3) == 0) rec->setField(field, anyValue(field).value());
            }
            // The status is set afresh at each change, so one in eight ends up deleted and a
            // record deleted earlier usually comes back.
            rec->status = below(8) == 0 ? STATUS_DELETED : 0;
            ASSERT_EQ(rec->save(), RC_OK);
            records[rec->recNum] = std::move(rec);
        }
        ASSERT_EQ(transaction.commit(), RC_OK);
    }

    /// Half of the values are some record's, so that equality is met too.
    ZEBFieldMatch anyCondition(RecType type, FieldNum field) {
        // The record may be of the other type or deleted. Its value still fits, because both types
        // are defined with the same fields. There must be at least one record.
        const ZEBRec& some = *std::next(records.begin(), below(std::ssize(records)))->second;
        // A third are forced to be Equal, and the rest take one of the operators numbered 1 to 7.
        const auto op = below(3) ? static_cast<SearchOp>(1 + below(7)) : SearchOp::Equal;
        return {type, field, op, below(2) ? *some.getFieldInfo(field) : anyValue(field), below(4) == 0};
    }

    std::unique_ptr<ZEBItemSearch> anySearch() {
        const Index& aim = indexes[below(std::ssize(indexes))];
        auto search = std::make_unique<ZEBItemSearch>(0, below(3) ? aim.type : anyType);
        // Kinds 0 to 4 have AND conditions, 5 and 6 have OR conditions, 7 has both, and 8 and 9
        // have a template. Aiming them at the fields of an existing index gives the choice of
        // index something to find.
        const int kind = below(10);
        if (kind < 5 || kind == 7) {
            for (const FieldNum field : aim.fields) {
                // A field gets none, one or two conditions, so two can enclose a range, and the
                // whole AND list may stay empty.
                for (int count = below(3); count > 0; --count)
                    search->andList.push_back(anyCondition(aim.type, field));
            }
        }
        if (kind >= 5 && kind <= 7) {
            for (int count = 1 + below(3); count > 0; --count) {
                // An alternative may be on another index, even one of the other type, but it is on
                // the first field of that index.
                const Index& other = below(2) ? aim : indexes[below(std::ssize(indexes))];
                search->orList.push_back(anyCondition(other.type, other.fields.front()));
            }
        }
        if (kind >= 8) {
            auto pattern = NewItem(aim.type);
            for (const FieldNum field : aim.fields) {
                const ZEBFieldMatch value = anyCondition(aim.type, field);
                const auto* text = value.as<ZEBString>();
                // A third of the fields are left out. Half of the texts get a "*" at the end,
                // which turns them into a search by beginning.
                if (below(3)) pattern->setField(field, text && below(2) ? *text + '*' : value.value());
            }
            search->templateRec = std::move(pattern);
        }
        if (below(8) == 0) search->text = anyText().left(4);
        return search;
    }

    // True when an index surely helps: one AND condition with a value, other than Contains, is on
    // the first field of an index of its type. False makes no claim about the choice.
    bool boundsAnIndex(const ZEBItemSearch& search) const {
        return search.orList.empty() && std::ranges::any_of(search.andList, [&](const ZEBFieldMatch& match) {
                   const auto leads = [&](const Index& index) {
                       return index.type == match.itemType && index.fields.front() == match.fieldNum;
                   };
                   return match.isDataSet() && match.op != SearchOp::Contains &&
                          std::ranges::any_of(indexes, leads);
               });
    }

    /// Whether a value can start and stop a walk: a text by what comes before its first wildcard.
    static bool bounds(const ZEBFieldInfo& value) {
        const auto* text = value.as<ZEBString>();
        if (!text) return value.isDataSet();
        const auto wildcard =
            std::ranges::find_if(*text, [](QChar c) { return ZEBString("*?\\").contains(c); });
        // "ab*" stops at its third character and can bound a walk, while "*ab" cannot. An empty
        // text gives false too, since its end is also its beginning.
        return wildcard != text->begin();
    }

    // Only a template by itself counts. With AND or OR conditions beside it the choice may rest on
    // those, so nothing is claimed.
    bool templateBoundsAnIndex(const ZEBItemSearch& search) const {
        if (!search.templateRec || !search.andList.empty() || !search.orList.empty()) return false;
        const ZEBRec& pattern = *search.templateRec;
        return std::ranges::any_of(indexes, [&](const Index& index) {
            return index.type == pattern.recType() && bounds(*pattern.getFieldInfo(index.fields.front()));
        });
    }

    /// Every OR condition has a value and an index on just its field, and their fields are of one type.
    bool alternativesBoundMergedIndexes(const ZEBItemSearch& search) const {
        if (search.templateRec || search.orList.empty()) return false;
        const FieldType type = search.orList.front().type();
        return std::ranges::all_of(search.orList, [&](const ZEBFieldMatch& match) {
            const auto onItsField = [&](const Index& index) {
                // The whole list of fields is compared, so an index on fields 1 and 2 does not
                // serve an alternative on field 1.
                return index.type == match.itemType && index.fields == std::vector{match.fieldNum};
            };
            return match.type() == type && bounds(match) && std::ranges::any_of(indexes, onItsField);
        });
    }

    // Repeats what AddIndex was given, so that the test can work out which indexes fit without
    // asking the code under test.
    struct Index {
        RecType type;
        std::vector<FieldNum> fields;
    };

    std::mt19937 random{GetParam()};
    RecType types[2] = {};
    std::vector<Index> indexes;
    // What the database should hold, by record number. The map runs in ascending order, so the
    // expected results come out sorted.
    std::map<RecNum, RecPtr<ZEBItem>> records;

    void TearDown() override {
        // Members outlive TearDown, so the records are let go here, before the base class takes
        // down what they belong to.
        records.clear();
        DataTest::TearDown();
    }
};

TEST_P(RandomSearches, AnIndexNeverChangesTheResults) {
    types[0] = defineType("First", fields);
    types[1] = defineType("Second", fields);
    // These indexes are kept up while the records are stored, and those of the second call are
    // built over records that are already there.
    addIndexes();
    changeRecords(300);
    addIndexes();

    int indexedFinds = 0;
    int mergedFinds = 0;
    int templateChoices = 0;
    int mergedChoices = 0;
    for (int round = 0; round < 300; ++round) {
        // Changes come back every 20 rounds, so later walks also meet indexes from which keys were
        // moved and removed.
        if (round % 20 == 0) changeRecords(10);
        const auto search = anySearch();
        // A search of any type without conditions could also reach built-in records, which the map
        // does not hold, so it is narrowed to one type.
        if (search->itemType == anyType && search->andList.empty() && search->orList.empty())
            search->itemType = search->templateRec ? search->templateRec->recType() : types[0];
        RecNums expected;
        for (const auto& [number, rec] : records) {
            // The yardstick uses no index: each live record is put to the criteria by itself.
            if (!rec->isDeleted() && MeetsCriteria(*search, *rec)) expected.push_back(number);
        }

        search->setBestIndex();
        if (boundsAnIndex(*search) || templateBoundsAnIndex(*search)) {
            EXPECT_GT(search->indexNum, itemTypeIndexNum) << "round " << round;
        }
        if (alternativesBoundMergedIndexes(*search)) {
            EXPECT_EQ(search->merged.size(), search->orList.size()) << "round " << round;
            EXPECT_GT(search->indexNum, itemTypeIndexNum) << "round " << round;
            ++mergedChoices;
        }
        templateChoices += templateBoundsAnIndex(*search);
        RecNums forwards = Walked(*search);
        const RecNums backwards = Walked(*search, lastItem);
        ASSERT_EQ(forwards, RecNums(backwards.rbegin(), backwards.rend())) << "round " << round;
        if (forwards.size() > 1) {
            // The last place is left out so that at + 1 exists: with three results, at is 0 or 1.
            // This needs the order of the walk, so it comes before the sort.
            const int at = below(std::ssize(forwards) - 1);
            const auto next = ZEBItemDef::find(anyType)->getItem(nextItem, records[forwards[at]].get(),
                                                                 search->clone().get());
            ASSERT_EQ(next ? next->recNum : 0, forwards[at + 1]) << "round " << round;
        }
        // An index has its own order while the expected numbers ascend, so only the set of records
        // is compared here.
        std::ranges::sort(forwards);
        ASSERT_EQ(forwards, expected) << "round " << round;
        indexedFinds += search->indexNum > itemTypeIndexNum && !expected.empty();
        mergedFinds += search->merged.size() > 1 && !expected.empty();
    }
    // Without these floors the test would also pass if no search used an index or found a record.
    EXPECT_GT(indexedFinds, 50);
    EXPECT_GT(mergedFinds, 3);
    // The rules above were put to the test.
    EXPECT_GT(templateChoices, 5);
    EXPECT_GT(mergedChoices, 5);
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSearches, testing::Range(1U, 4U));

}  // namespace
