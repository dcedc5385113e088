/*
 * Follows searches from what a user enters to the records found. Conditions stored in a search
 * item and the controls of a form are each turned into a ZEBItemSearch, whose itemType and matches
 * are both checked. The last test runs searches into the results folder, which has a limit. The
 * fixture's three people and one firm differ in which fields are filled, so that a blank can be
 * told from a zero.
 */
#include <gmock/gmock.h>

#include "tests/support/data_fixture.h"
#include "tests/support/folder_helpers.h"
#include "zebdb/transaction.h"
#include "zebitems/model/search/form_search.h"
#include "zebitems/model/search/results_folder.h"
#include "zebitems/model/search/search_item.h"

namespace {

using Kind = SearchTerm::Kind;
using enum SearchOp;

class BuiltSearch : public DataTest {
protected:
    // Field 1 is the name in Firm as well, which lets found and the conditions use name for both
    // types.
    enum Field : FieldNum { name = 1, flags, born };

    struct Condition {
        RecType type;
        FieldNum field;
        SearchOp op;
        ZEBString value;
    };

    void SetUp() override {
        DataTest::SetUp();
        person = defineType(
            "Person", {{FIELD_TYPE_STRING, "Name"}, {FIELD_TYPE_INT, "Flags"}, {FIELD_TYPE_DATE, "Born"}});
        firm = defineType("Firm", {{FIELD_TYPE_STRING, "Name"}});
        ada = addRecord(person, {"Ada", ZEBInt(4), ZEBDate(10, 12, 1915)})->recNum;
        addRecord(person, {"Alan", ZEBInt(0), ZEBDate(23, 6, 1912)});
        addRecord(person, {"Grace"});
        addRecord(firm, {"Acme"});
    }

    // Works on either list of a search item, the one whose conditions must all hold or the one
    // where a single match will do.
    static void addConditions(SubRecArray<ZEBSearchConditionSubItem>& list,
                              const std::vector<Condition>& all) {
        for (const auto& [type, field, op, value] : all) {
            ZEBSearchConditionSubItem* condition = list.addNew();
            condition->itemType = type;
            condition->fieldNum = field;
            condition->command = op;
            condition->value = value;
        }
    }

    static ZEBString found(ZEBItemSearch& search) {
        QStringList names;
        // Walks records of every type, so narrowing down to the right type is left to the search.
        // The names are sorted to keep the expected text independent of record order.
        for (const auto& rec : ZEBItemDef::find(anyType)->records(&search)) names << rec->getField(name);
        names.sort();
        return names.join(' ');
    }

    RecType person = 0;
    RecType firm = 0;
    RecNum ada = 0;
};

TEST_F(BuiltSearch, AStoredSearchFindsWhatItsConditionsSayOnceItIsReadBack) {
    // The expected type comes from the conditions: those on people alone give person, people and
    // firms together give anyType, and one on links does not count, leaving firm. A condition that
    // cannot be compared spoils an "and" list, but in an "or" list Grace is still found through
    // the other one.
    const struct {
        std::vector<Condition> all, any;
        RecType type;
        ZEBString names;
    } cases[] = {
        {{}, {{person, name, Equal, "ada"}, {person, name, Equal, "Grace"}}, person, "Ada Grace"},
        {{{person, name, StartsWith, "A"}}, {{person, born, Less, "1/1/1913"}}, person, "Alan"},
        {{}, {{person, name, Equal, "Ada"}, {firm, name, Equal, "Acme"}}, anyType, "Acme Ada"},
        {{{anyType, 0, Contains, "l"}, {person, name, StartsWith, "A"}}, {}, anyType, "Alan"},
        {{}, {{linkType, 1, Equal, "5"}, {firm, name, Equal, "Acme"}}, firm, "Acme"},
        // What cannot be compared finds nothing.
        {{{person, born, Greater, "soon"}}, {}, person, ""},
        {{{person, 9, Equal, "Ada"}}, {}, person, ""},
        {{{9999, name, Equal, "Ada"}}, {}, anyType, ""},
        {{}, {{person, flags, Equal, "many"}, {person, name, Equal, "Grace"}}, person, "Grace"},
    };
    for (const auto& [all, any, type, names] : cases) {
        const auto item = NewItem<ZEBSearchItem>(searchType);
        addConditions(item->andConditions, all);
        addConditions(item->orConditions, any);
        ASSERT_EQ(item->save(), RC_OK);

        // Fetches the item again by number, so the search is built from what was stored and not
        // from the copy just filled.
        const auto search = GetSearchFromSearchItem(*FetchItem<ZEBSearchItem>(item->recNum));
        EXPECT_EQ(search->itemType, type) << names.toStdString();
        EXPECT_EQ(found(*search), names);
    }
}

TEST_F(BuiltSearch, AConditionReadsAsASentence) {
    const auto item = NewItem<ZEBSearchItem>(searchType);
    EXPECT_EQ(item->andConditions.addNew()->command, Equal);
    // An equality with an empty value drops the field from the sentence, leaving "Any Firm". Types
    // and operators that are not known get a placeholder instead of failing.
    addConditions(item->orConditions, {{person, name, StartsWith, "Lov"},
                                       {firm, name, Equal, ""},
                                       {person, born, SearchOp{9}, "x"},
                                       {anyType, 0, Contains, "x"},
                                       {9999, 0, Equal, "Acme"},
                                       {9999, name, Equal, ""}});

    QStringList texts;
    for (const ZEBRec& condition : item->orConditions) texts << condition.dataString();
    EXPECT_THAT(texts, testing::ElementsAre("Any Person with Name starts with Lov", "Any Firm",
                                            "Any Person with Born <unknown> x",
                                            "Any Record with any field contains x",
                                            "Any <Error> with any field equal to Acme", "Any <Error>"));
}

TEST_F(BuiltSearch, AFormFindsWhatItsControlsSay) {
    // Names a second type and field, so one control covers both people and firms.
    const SearchInfo eitherName{person, name, StartsWith, firm, name};
    const SearchInfo personName{person, name, StartsWith};
    const SearchInfo personFlags{person, flags, Equal};
    // An unset control adds no condition but still decides the type: personFlags turns the firm
    // asked for into person. A flag of "0" does compare, and picks Alan over Ada, who has 4. A
    // record number of "0" counts as none given, while "-3" finds nothing.
    const struct {
        FormCriteria criteria;
        RecType type;
        ZEBString names;
    } cases[] = {
        {{.terms = {{Kind::typed, eitherName, ""}}}, anyType, "Acme Ada Alan Grace"},
        {{.terms = {{Kind::typed, personName, ""}}, .blankFindsAllTypes = false}, person, "Ada Alan Grace"},
        {{.terms = {{Kind::typed, eitherName, "a"}, {Kind::unset, personFlags}}}, anyType, "Acme Ada Alan"},
        {{.terms = {{Kind::typed, personName, "a"}, {Kind::flag, personFlags, "0"}}}, person, "Alan"},
        {{.terms = {{Kind::typed, personName, ""}, {Kind::chosen, personFlags, "4"}}}, person, "Ada"},
        {{.itemType = firm, .terms = {{Kind::unset, personFlags}}}, person, "Ada Alan Grace"},
        {{.itemType = person, .recNum = "0", .anyText = "RAC"}, person, "Grace"},
        {{.recNum = ZEBString::number(ada)}, anyType, "Ada"},
        // What cannot be compared finds nothing.
        {{.recNum = "twelve"}, anyType, ""},
        {{.recNum = "-3"}, anyType, ""},
        {{.terms = {{Kind::typed, {person, born, Equal}, "13/45"}}}, person, ""},
    };
    for (const auto& [criteria, type, names] : cases) {
        const auto search = MakeFormSearch(criteria);
        EXPECT_EQ(search->itemType, type) << names.toStdString();
        EXPECT_EQ(found(*search), names);
    }
}

TEST_F(BuiltSearch, TheResultsFolderHoldsTheLatestMatchesAndSaysWhenThereAreMore) {
    ZEBTransaction transaction(*ItemDb());
    // Starting at 1 adds one Branch fewer than the limit; with Acme the matches fill the folder
    // exactly.
    for (int count = 1; count < ZEBRecArray::maxCount; ++count) addRecord(firm, {"Branch"});
    ASSERT_EQ(transaction.commit(), RC_OK);
    ZEBItemSearch firms(0, firm);
    ASSERT_EQ(FillResultsFolder(firms), RC_OK);
    EXPECT_EQ(IconNames(searchResultsFolderNum).size(), ZEBRecArray::maxCount);

    addRecord(firm, {"One too many"});
    messages.expectMessage("More than 255");
    ASSERT_EQ(FillResultsFolder(firms), RC_OK);
    // Acme is the oldest firm and "One too many" the newest, and neither may stand at the end once
    // a match has been left out.
    EXPECT_EQ(IconNames(searchResultsFolderNum).last(), "Branch");

    ZEBItemSearch nobody(0, person, "nobody");
    // Filling replaces the former contents, so a search without matches empties the folder.
    ASSERT_EQ(FillResultsFolder(nobody), RC_OK);
    EXPECT_THAT(IconNames(searchResultsFolderNum), testing::IsEmpty());
}

}  // namespace
