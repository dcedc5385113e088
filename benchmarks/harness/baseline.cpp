/*
 * Keeps people in a plain SQLite file, as the yardstick that the item database is measured
 * against. Opening a file applies the settings and creates what is missing, and the constructor
 * then compiles the statements that later calls only rebind and step. A person is spread over one
 * row in people and one for each phone and address, and is put together again by number. A failed
 * open, prepare, bind or step throws, which ends the running case.
 */
#include "benchmarks/harness/baseline.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// The IF NOT EXISTS clauses let the same text run on a new file and on a filled one. A negative
// cache size counts KiB, so this is 64 MiB. The column order matters: the inserts name no columns,
// and read() takes the columns of people by position.
constexpr auto setUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -65536;
    CREATE TABLE IF NOT EXISTS people(
        id INTEGER PRIMARY KEY, title TEXT, first TEXT COLLATE NOCASE, middle TEXT, last TEXT COLLATE NOCASE,
        suffix TEXT, job_title TEXT, department TEXT, note TEXT);
    CREATE TABLE IF NOT EXISTS phones(person INTEGER, kind TEXT, number TEXT);
    CREATE TABLE IF NOT EXISTS addresses(person INTEGER, kind TEXT, street TEXT, city TEXT, state TEXT, zip TEXT);
    CREATE INDEX IF NOT EXISTS people_by_name ON people(last);
    CREATE INDEX IF NOT EXISTS phones_by_person ON phones(person);
    CREATE INDEX IF NOT EXISTS addresses_by_person ON addresses(person);
)";

void RequireOk(int result) {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("baseline: ") + sqlite3_errstr(result));
}

sqlite3* Open(const ZEBString& fileName) {
    sqlite3* db = nullptr;
    // NOMUTEX leaves out the connection's own locking, so only one thread at a time may use it and
    // its statements.
    RequireOk(sqlite3_open_v2(qUtf8Printable(fileName), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr));
    RequireOk(sqlite3_exec(db, setUp, nullptr, nullptr, nullptr));
    return db;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The connection's message is used because it says more than the bare code, such as which
    // table is missing.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return statement;
}

}  // namespace

Statement::Statement(sqlite3* db, const char* sql) : statement_(Prepare(db, sql), sqlite3_finalize) {}

// A row and the end of the rows are the two good results. Anything else throws, so false cannot
// hide an error.
bool Statement::step() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) RequireOk(result);
    return result == SQLITE_ROW;
}

// SQLite repeats the error of the last step here. As step() has thrown it already, the result is
// ignored.
void Statement::reset() {
    sqlite3_reset(statement_.get());
}

RecNum Statement::number(int column) const {
    return static_cast<RecNum>(sqlite3_column_int64(statement_.get(), column));
}

ZEBString Statement::text(int column) const {
    // The text is asked for before its size, so that the size is that of the UTF-8 form. The
    // pointer holds only until the statement moves on, so the bytes are converted at once.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return ZEBString::fromUtf8(bytes, sqlite3_column_bytes(statement_.get(), column));
}

void Statement::bind(int parameter, std::int64_t value) {
    RequireOk(sqlite3_bind_int64(statement_.get(), parameter, value));
}

void Statement::bind(int parameter, const ZEBString& value) {
    const QByteArray bytes = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this method returns and
    // thus before the step.
    RequireOk(sqlite3_bind_text(statement_.get(), parameter, bytes.constData(),
                                static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
}

// The connection is declared before the statements. It is therefore open when they are prepared
// and closed after they are finalized; SQLite would refuse to close it while any were left.
Baseline::Baseline(const ZEBString& fileName)
    : db_(Open(fileName), sqlite3_close),
      begin_(prepare("BEGIN IMMEDIATE")),
      commit_(prepare("COMMIT")),
      insertPerson_(prepare("INSERT INTO people VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      insertPhone_(prepare("INSERT INTO phones VALUES(?, ?, ?)")),
      insertAddress_(prepare("INSERT INTO addresses VALUES(?, ?, ?, ?, ?, ?)")),
      selectPerson_(prepare("SELECT * FROM people WHERE id = ?")),
      selectPhones_(prepare("SELECT kind, number FROM phones WHERE person = ? ORDER BY rowid")),
      selectAddresses_(
          prepare("SELECT kind, street, city, state, zip FROM addresses WHERE person = ? ORDER BY rowid")) {}

// BEGIN IMMEDIATE takes the write lock at the start and not at the first insert. Calls cannot be
// nested, as SQLite has no transaction within a transaction.
void Baseline::transact(const std::function<void()>& job) {
    begin_.with().step();
    job();
    commit_.with().step();
}

void Baseline::insert(const Person& p) {
    insertPerson_
        .with(p.number, p.title, p.first, p.middle, p.last, p.suffix, p.jobTitle, p.department, p.note)
        .step();
    for (const auto& phone : p.phones) insertPhone_.with(p.number, phone.kind, phone.number).step();
    for (const auto& a : p.addresses)
        insertAddress_.with(p.number, a.kind, a.street, a.city, a.state, a.zip).step();
}

std::optional<Person> Baseline::fetch(RecNum number) {
    if (!selectPerson_.with(number).step()) return std::nullopt;
    Person person = read(selectPerson_);
    // Only one row was stepped to, so the statement is still active and would hold its read open.
    // The reset has to wait until read() has taken the columns.
    selectPerson_.reset();
    return person;
}

// Uses the phone and address statements but leaves `row` alone, so a caller can read each person
// while stepping through a larger query.
Person Baseline::read(const Statement& row) {
    Person person{row.number(0), row.text(1), row.text(2), row.text(3), row.text(4),
                  row.text(5),   row.text(6), row.text(7), row.text(8)};
    for (auto& phone = selectPhones_.with(person.number); phone.step();)
        person.phones.push_back({phone.text(0), phone.text(1)});
    for (auto& a = selectAddresses_.with(person.number); a.step();)
        person.addresses.push_back({a.text(0), a.text(1), a.text(2), a.text(3), a.text(4)});
    return person;
}
