/*
 * Creates the databases that the cases work on and opens them. BenchData owns a temporary root
 * with one shared folder for each size, filled when that size is first wanted. People opens such a
 * folder or a copy of it and closes the database when it goes. The SQLite twin lies in the same
 * folder and gives each person the same number as the item database, so that results can be
 * compared directly.
 */
#include "benchmarks/harness/people_data.h"

#include <QCoreApplication>
#include <QDir>

#include <filesystem>

#include "benchmarks/harness/bench.h"
#include "host/starter/starter_data.h"
#include "zebdb/database.h"
#include "zebdb/transaction.h"
#include "zebitems/module/module.h"

namespace {

BenchData* currentData = nullptr;

std::unique_ptr<QTemporaryDir> CopyOf(const ZEBString& folder) {
    // The copy lies beside the original and is deleted with the object that is returned.
    auto copy = std::make_unique<QTemporaryDir>(folder + "-copy-XXXXXX");
    Require(copy->isValid(), copy->errorString());
    std::filesystem::copy(folder.toStdString(), copy->path().toStdString(),
                          std::filesystem::copy_options::recursive);
    return copy;
}

}  // namespace

People::OpenDatabase::OpenDatabase(const ZEBString& folder) {
    BenchData& data = BenchData::current();
    // The folder has to be set before the call below, which is given only the module.
    data.program.dataFolder = folder;
    Require(OpenItemDatabase(&data.module) == RC_OK, "opening the database in " + folder);
}

People::OpenDatabase::~OpenDatabase() {
    CloseItemDatabase();
}

// The order of the members matters. firstNumber() comes first because it makes the shared folder,
// opening and closing a database on the way; only then can the folder be copied and opened, and
// the types looked up in it. Destruction runs backwards, so the database is closed before a copy
// is deleted.
People::People(int count, Use use)
    : count_(count),
      firstNumber_(BenchData::current().firstNumber(count)),
      copy_(use == Use::change ? CopyOf(BenchData::current().sharedFolder(count)) : nullptr),
      folder_(copy_ ? copy_->path() : BenchData::current().sharedFolder(count)),
      open_(folder_) {}

Baseline& People::baseline() {
    if (baseline_) return *baseline_;
    const ZEBString fileName = QDir(folder_).filePath("baseline.sqlite");
    // A file left by an earlier People on the same shared folder is used again without loading.
    if (!QFile::exists(fileName)) {
        // Closed again afterwards, like our own database, so that neither side starts with a long log.
        Baseline loading(fileName);
        loading.transact([&] {
            for (int index = 0; index < count_; ++index) {
                Person person = MakePerson(index);
                // The record number replaces the person's own: if the first person is record 501,
                // index 2 is stored as 503 on both sides.
                person.number = number(index);
                loading.insert(person);
            }
        });
    }
    baseline_ = std::make_unique<Baseline>(fileName);
    return *baseline_;
}

RecNum MakePeopleFolder(const ZEBString& folder, int count) {
    const QDir dir(folder);
    Require(!dir.exists(itemDbFileName), folder + " has a database already");
    Require(dir.mkpath(dir.absolutePath()), "making " + folder);
    const People::OpenDatabase open(dir.absolutePath());
    Require(WriteStarterDataIfNew() == RC_OK, "writing the starter data");

    const PeopleTypes types;
    // Read after the starter data and before the first person is saved. With 500 records there,
    // the people start at 501, and People::number() counts on them following one another without
    // gaps.
    const RecNum firstNumber = ItemDb()->numRecs() + 1;
    ZEBTransaction transaction(*ItemDb());
    for (int index = 0; index < count; ++index)
        Require(types.toRecord(MakePerson(index))->save() == RC_OK, QStringLiteral("saving a person"));
    Require(transaction.commit() == RC_OK, "storing the people");
    return firstNumber;
}

// The folders lie in the build folder: the system's temporary one may be in memory, where a durable save
// costs nothing.
BenchData::BenchData() : root_(QCoreApplication::applicationDirPath() + "/../bench-data-XXXXXX") {
    currentData = this;
    // Set before the items module is started with this program.
    program.libraryFolder = QCoreApplication::applicationDirPath() + "/../lib/tallybox";
    ZEBItemsInit(&program, &module);
}

BenchData::~BenchData() {
    currentData = nullptr;
}

BenchData& BenchData::current() {
    return *currentData;
}

ZEBString BenchData::sharedFolder(int count) const {
    Require(root_.isValid(), root_.errorString());
    return root_.filePath(ZEBString::number(count));
}

// Making a folder opens a database of its own, so a new size may only be asked for while no People
// is open. Later calls for that size just look up the number.
RecNum BenchData::firstNumber(int count) {
    if (!firstNumbers_.contains(count))
        firstNumbers_.emplace(count, MakePeopleFolder(sharedFolder(count), count));
    return firstNumbers_.at(count);
}
