#pragma once

#include <QByteArrayView>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "zebdb/database.h"

struct sqlite3;
struct sqlite3_stmt;

/// Bytes to bind as text, which SQLite orders by a collation. They may hold zeros.
struct CollatedBytes {
    QByteArrayView bytes;
};

/// One run of a prepared statement. It holds SQLite's lock until it ends, so copy the rows out before calling
/// anything that may wait for the user or use the database.
class Query {
public:
    template <class... Values>
    explicit Query(sqlite3_stmt* statement, const Values&... values) : statement_(statement) {
        [[maybe_unused]] int position = 0;
        (bind(++position, values), ...);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query();

    /// Moves to the next row; false after the last.
    bool next();
    std::int64_t integer(int column) const;
    /// Valid until the next row.
    QByteArrayView bytes(int column) const;

private:
    void bind(int position, std::int64_t value);
    void bind(int position, QByteArrayView value);
    void bind(int position, CollatedBytes value);

    sqlite3_stmt* statement_;
};

/// An SQLite connection, for one thread. Every failure throws a DbError.
class Connection {
public:
    /// How long to wait for another connection's lock.
    static constexpr std::chrono::seconds patience{5};

    /// Touches nothing in the file yet.
    Connection(const ZEBString& fileName, OpenMode mode);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Chooses the journal that the open mode asks for, and full durability.
    void configure();
    /// Keeps closing from writing to a file that turned out not to be ours.
    void leaveFileAlone();

    /// Each text is prepared once.
    template <class... Values>
    Query query(std::string_view sql, const Values&... values) {
        return Query(prepared(sql), values...);
    }
    template <class... Values>
    void run(std::string_view sql, const Values&... values) {
        query(sql, values...).next();
    }
    /// The first column of the first row, or 0.
    template <class... Values>
    std::int64_t number(std::string_view sql, const Values&... values) {
        Query rows = query(sql, values...);
        return rows.next() ? rows.integer(0) : 0;
    }

    /// How many rows the latest statement changed.
    int changedRows() const;
    bool isInTransaction() const;
    bool isReadOnly() const;
    OpenMode mode() const { return mode_; }

    using Collation = std::function<int(QByteArrayView, QByteArrayView)>;
    bool hasCollation(const std::string& name) const { return collations_.contains(name); }
    void addCollation(const std::string& name, Collation collation);

private:
    struct Close {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);
    int onBusy(int attempts);

    OpenMode mode_;
    std::chrono::steady_clock::time_point busySince_;
    std::map<std::string, Collation> collations_;
    std::unique_ptr<sqlite3, Close> handle_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
};
