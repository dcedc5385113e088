#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "benchmarks/harness/person.h"

struct sqlite3;
struct sqlite3_stmt;

/// A prepared statement. A failure ends the case.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);

    /// Starts again, with these values for the parameters.
    template <class... Values>
    Statement& with(const Values&... values) {
        reset();
        [[maybe_unused]] int parameter = 0;
        (bind(++parameter, values), ...);
        return *this;
    }
    /// False when there are no more rows.
    bool step();
    void reset();

    // Columns count from 0.
    RecNum number(int column) const;
    ZEBString text(int column) const;

private:
    void bind(int parameter, std::int64_t value);
    void bind(int parameter, const ZEBString& value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// What a careful programmer would write in place of the program: plain SQLite, as durable as ours.
///
///     people(id, title, first, middle, last, suffix, job_title, department, note)
///     phones(person, kind, number)
///     addresses(person, kind, street, city, state, zip)
///
/// People are indexed by their last name, which ignores case; phones and addresses by their person.
class Baseline {
public:
    /// Opens the file, creating it and its tables when there is none.
    explicit Baseline(const ZEBString& fileName);

    Statement prepare(const char* sql) const { return {db_.get(), sql}; }
    /// Does `job` in one transaction.
    void transact(const std::function<void()>& job);

    void insert(const Person& person);
    std::optional<Person> fetch(RecNum number);
    /// The whole person at the current row of a "SELECT * FROM people".
    Person read(const Statement& row);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
    Statement begin_, commit_;
    Statement insertPerson_, insertPhone_, insertAddress_;
    Statement selectPerson_, selectPhones_, selectAddresses_;
};
