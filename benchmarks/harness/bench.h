#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "zebprog/core/text.h"

/// What a case reports. Its ratio is `ours` over `baseline`; in a growth case those are the large and the
/// small size.
struct Figures {
    enum class Unit { seconds, bytes };

    double ours = 0;
    double baseline = 0;
    Unit unit = Unit::seconds;
};

/// Registers a case under the name that scripts/bench takes: `const BenchCase save("save", Save);`
class BenchCase {
public:
    using Run = std::function<Figures()>;

    BenchCase(std::string name, Run run) { all().emplace(std::move(name), std::move(run)); }
    static std::map<std::string, Run>& all();
};

/// Ends the case as failed unless `holds`. A message to the user or a failed check fails it too.
void Require(bool holds, const ZEBString& what);

/// A digest of the records that one side found, in the order it found them.
class Found {
public:
    void add(std::uint64_t recNum, QStringView text = {});
    std::int64_t count() const { return count_; }
    bool operator==(const Found&) const = default;

private:
    std::int64_t count_ = 0;
    std::size_t digest_ = 0;
};

struct Timing {
    int rounds = 7;
    /// How many operations a round does. Figures are for one of them.
    int operations = 1;
};

/// The median time of `job`, which is given the round's number from 0. `prepare` runs untimed before each.
double Measure(const std::function<void(int round)>& job, Timing timing = {},
               const std::function<void()>& prepare = {});

using Side = std::function<Found(int round)>;

/// Runs the two sides in turn, round after round, so that the machine's moods fall on both alike. Gives their
/// medians. The case fails unless in every round both found the same records, and some.
Figures Compare(const Side& ours, const Side& baseline, Timing timing = {});
