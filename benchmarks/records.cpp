// Saving and fetching one whole record.
#include <random>
#include <vector>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "zebdb/database.h"

namespace {

/// A new person, made durable on its own. Building our record from the person counts as part of the save.
Figures Save() {
    constexpr Timing timing{.rounds = 21, .operations = 50};
    People people(fullSize, People::Use::change);
    Baseline& baseline = people.baseline();

    // All 21 times 50 people are made before the timing starts, so inventing them costs neither
    // side anything.
    std::vector<std::vector<Person>> rounds(timing.rounds);
    int index = people.count();
    // Foretells the numbers our database will give: with 500 records there, the new people get
    // 501, 502 and so on. The baseline stores the numbers given here, while ours assigns its own,
    // so nothing else may add a record in between.
    RecNum number = ItemDb()->numRecs();
    for (auto& round : rounds) {
        for (int n = 0; n < timing.operations; ++n) round.emplace_back(MakePerson(index++)).number = ++number;
    }

    const auto ours = [&](int round) {
        Found saved;
        for (const Person& person : rounds[round]) {
            const auto record = people.types().toRecord(person);
            // A save that fails is left out, which makes our result shorter than the baseline's.
            if (record->save() == RC_OK) saved.add(record->recNum);
        }
        return saved;
    };
    const auto plain = [&](int round) {
        Found saved;
        for (const Person& person : rounds[round]) {
            // One transaction for each person, to match our side, where each save stands on its
            // own.
            baseline.transact([&] { baseline.insert(person); });
            saved.add(person.number);
        }
        return saved;
    };
    // Without an open name index our saves would have no index to keep up and would look cheaper
    // than they are.
    Require(people.types().nameIndex() != 0, "the name index must be open");
    const Figures figures = Compare(ours, plain, timing);
    // number is still that of the last person made, so this checks the foretold number along with
    // the stored fields.
    Require(people.types().toPerson(*FetchItem(number)) == baseline.fetch(number), "both sides store alike");
    return figures;
}

/// Whole records by number, in no order.
Figures FetchByNumber() {
    constexpr Timing timing{.rounds = 9, .operations = 20'000};
    People people;
    const PeopleTypes& types = people.types();
    Baseline& baseline = people.baseline();

    // Seeded by default, so the engine gives the same numbers in each run. A record may be drawn
    // more than once.
    std::mt19937 random;
    std::vector<std::vector<RecNum>> rounds(timing.rounds);
    for (auto& round : rounds) {
        for (int n = 0; n < timing.operations; ++n) round.push_back(people.number(random() % people.count()));
    }

    const auto ours = [&](int round) {
        Found found;
        for (const RecNum number : rounds[round]) {
            if (const auto record = types.individual->getItem(number))
                found.add(record->recNum, record->field<ZEBString>(types.lastNameField));
        }
        return found;
    };
    const auto plain = [&](int round) {
        Found found;
        for (const RecNum number : rounds[round]) {
            if (const auto person = baseline.fetch(number)) found.add(person->number, person->last);
        }
        return found;
    };
    const Figures figures = Compare(ours, plain, timing);
    // The timed loops note only the number and last name. Whole records are compared here, outside
    // the timing and for the first round only.
    for (const RecNum number : rounds.front())
        Require(types.toPerson(*FetchItem(number)) == baseline.fetch(number), "both sides fetch alike");
    return figures;
}

const BenchCase save("save", Save);
const BenchCase fetch("fetch", FetchByNumber);

}  // namespace
