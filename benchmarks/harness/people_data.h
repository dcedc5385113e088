#pragma once

#include <QTemporaryDir>

#include <map>
#include <memory>

#include "benchmarks/harness/baseline.h"
#include "benchmarks/harness/people_types.h"
#include "zebprog/core/module.h"

inline constexpr int fullSize = 100'000;

/// The item database with MakePerson(0) to MakePerson(count - 1) in it, and the name index, open for as long
/// as this lives. One lives at a time, and no record may outlive it.
class People {
public:
    enum class Use {
        read,    ///< The folder that all cases share, which is made when the first one asks for that size.
        change,  ///< A copy of it, for this object alone.
    };

    explicit People(int count = fullSize, Use use = Use::read);

    int count() const { return count_; }
    const ZEBString& folder() const { return folder_; }
    const PeopleTypes& types() const { return types_; }
    /// The record number of MakePerson(index), on both sides.
    RecNum number(int index) const { return firstNumber_ + index; }
    /// The same people in plain SQLite, loaded when first asked for.
    Baseline& baseline();

private:
    struct OpenDatabase {
        explicit OpenDatabase(const ZEBString& folder);
        ~OpenDatabase();
    };
    friend RecNum MakePeopleFolder(const ZEBString& folder, int count);

    int count_;
    RecNum firstNumber_;
    std::unique_ptr<QTemporaryDir> copy_;
    ZEBString folder_;
    OpenDatabase open_;
    PeopleTypes types_;
    std::unique_ptr<Baseline> baseline_;
};

/// Makes a data folder with that many people, and gives the first one's number. It refuses a folder that
/// has a database already.
RecNum MakePeopleFolder(const ZEBString& folder, int count);

/// Starts the items module and holds the run's data folders, which go with it. The harness makes the only
/// one.
class BenchData {
public:
    BenchData();
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;
    ~BenchData();

    static BenchData& current();

    ZEBProgram program;
    ZEBModule module{&program, "ZEBWKI01"};

private:
    friend class People;

    ZEBString sharedFolder(int count) const;
    /// Makes the shared folder of that size unless it is there.
    RecNum firstNumber(int count);

    QTemporaryDir root_;
    std::map<int, RecNum> firstNumbers_;
};
