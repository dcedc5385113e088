// Finding records by an index and by free text, and rebuilding indexes.
#include <random>
#include <vector>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "zebdb/database.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/index/quick_list.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/model/text/lookup.h"

namespace {

// Walks whatever the search yields, in its order. Both versions of this function note number and
// last name, so that the results of the two sides can be set against each other.
Found AllFound(const PeopleTypes& types, ZEBItemSearch& search) {
    Found found;
    for (const auto& record : types.individual->records(&search))
        found.add(record->recNum, record->field<ZEBString>(types.lastNameField));
    return found;
}

// Reads the whole person although only two values are kept, because our side fetches whole records
// too. The statement must already have its values bound; it is stepped to its end.
Found AllFound(Baseline& baseline, Statement& people) {
    Found found;
    while (people.step()) {
        const Person person = baseline.read(people);
        found.add(person.number, person.last);
    }
    return found;
}

/// The first whole record with a last name.
Figures Lookup() {
    constexpr Timing timing{.rounds = 9, .operations = 10'000};
    People people;
    const PeopleTypes& types = people.types();
    Baseline& baseline = people.baseline();
    // Many people can share a last name. Taking the lowest id makes the answer definite, so that
    // it can agree with the first record our side finds.
    Statement select = baseline.prepare("SELECT * FROM people WHERE last = ? ORDER BY id LIMIT 1");

    std::mt19937 random;
    std::vector<std::vector<ZEBString>> rounds(timing.rounds);
    for (auto& round : rounds) {
        // Names are remade from indexes below the number of people, so they are meant to be found.
        // They are drawn before the timing, which leaves only the lookups in it.
        for (int n = 0; n < timing.operations; ++n)
            round.push_back(MakePerson(static_cast<int>(random() % people.count())).last);
    }

    const auto ours = [&](int round) {
        Found found;
        for (const ZEBString& name : rounds[round]) {
            if (const auto record =
                    FindRecGivenFieldData(types.individual->type(), types.lastNameField, name))
                found.add(record->recNum, record->field<ZEBString>(types.lastNameField));
        }
        return found;
    };
    const auto plain = [&](int round) {
        Found found;
        for (const ZEBString& name : rounds[round]) {
            // One step is enough, as the query gives one row at most. A name without a match is
            // skipped, as on our side.
            if (!select.with(name).step()) continue;
            const Person person = baseline.read(select);
            found.add(person.number, person.last);
        }
        // The last query stopped at its row and was not stepped to its end, so it is ended here
        // and does not stay open between rounds.
        select.reset();
        return found;
    };
    return Compare(ours, plain, timing);
}

/// All whole records in name order.
Figures WalkInNameOrder() {
    People people;
    Baseline& baseline = people.baseline();
    // The id settles the order among people of the same last name, which last alone would leave
    // open.
    Statement select = baseline.prepare("SELECT * FROM people ORDER BY last, id");
    const auto ours = [&](int) {
        ZEBItemSearch search(people.types().nameIndex(), people.types().individual->type());
        return AllFound(people.types(), search);
    };
    return Compare(ours, [&](int) { return AllFound(baseline, select.with()); });
}

/// The whole records with a text anywhere in them or their sub-records.
Figures FreeText() {
    // The texts aim at different places: halkenford is built like a last name (Hal, ken, ford),
    // morshaw like a street or city (Mor, shaw), 90210 like a zip code. Those in lower case match
    // only where case is ignored.
    const ZEBString texts[] = {"morshaw",  "555-1234", "Elwick Lane", "halkenford",
                               "yarstead", "90210",    "Osbri"};
    People people;
    Baseline& baseline = people.baseline();
    Statement select = baseline.prepare(R"(
        SELECT * FROM people
        WHERE title LIKE ?1 OR first LIKE ?1 OR middle LIKE ?1 OR last LIKE ?1 OR suffix LIKE ?1
           OR job_title LIKE ?1 OR department LIKE ?1 OR note LIKE ?1
           OR id IN (SELECT person FROM phones WHERE kind LIKE ?1 OR number LIKE ?1)
           OR id IN (SELECT person FROM addresses WHERE kind LIKE ?1 OR street LIKE ?1 OR city LIKE ?1
                                                     OR state LIKE ?1 OR zip LIKE ?1)
        ORDER BY id)");
    const auto ours = [&](int round) {
        // The search is made with index 0, and setBestIndex then picks one to suit the text. This
        // has to come before the records are walked.
        ZEBItemSearch search(0, people.types().individual->type(), texts[round]);
        search.setBestIndex();
        return AllFound(people.types(), search);
    };
    // The percent signs let the text stand anywhere in a field: morshaw becomes %morshaw%. The one
    // value bound to ?1 serves all the comparisons.
    const auto plain = [&](int round) { return AllFound(baseline, select.with('%' + texts[round] + '%')); };
    // One round for each text, as the round number is the position in texts.
    return Compare(ours, plain, {.rounds = std::size(texts)});
}

/// Rebuilds the name index and a quick list.
double ReindexTime(int count) {
    const People people(count, People::Use::change);
    const RecType type = people.types().individual->type();
    const auto quickList = NewItem<AIndexItem>(indexType);
    quickList->name = "AllNames";
    quickList->indexedType = type;
    quickList->quickList = 1;
    Require(quickList->save() == RC_OK, "saving the quick list");
    // nameIndex gives the number of an open index, not of a record. The list of indexes leads from
    // it to the id under which the index's own item is fetched.
    const auto names = FetchItem<AIndexItem>(ItemDb()->indexes().at(people.types().nameIndex())->id);

    const double seconds = Measure([&](int) {
        // Each round rebuilds both indexes, so the time is that of the pair.
        for (const AIndexItem* index : {names.get(), quickList.get()})
            Require(index->openIndex(IndexOpening::reindex) == RC_OK, "reindexing");
    });

    ZEBItemSearch search(people.types().nameIndex(), type);
    // Checked after the timing, and by walking the rebuilt name index itself: a lost or doubled
    // entry would change the count.
    Require(AllFound(people.types(), search).count() == count, "an entry for each record");
    QByteArray text;
    // The load has to stand left of the && because it fills text, whose lines are counted on the
    // right. The list has one line end more than there are people: 1,001 for 1,000.
    Require(LoadQuickListGivenIndexNum(FindIndexNumGivenRecNum(nullptr, quickList->recNum), text) == RC_OK &&
                text.count('\n') == count + 1,
            "a line for each record");
    return seconds;
}

Figures ReindexGrowth() {
    constexpr int smallSize = fullSize / 10;
    // Ten times the records, so a rebuild whose cost grows evenly comes out at about 10.
    return {.ours = ReindexTime(fullSize), .baseline = ReindexTime(smallSize)};
}

const BenchCase lookup("lookup", Lookup);
const BenchCase walk("walk", WalkInNameOrder);
const BenchCase text("text", FreeText);
const BenchCase reindexGrowth("reindex-growth", ReindexGrowth);

}  // namespace
