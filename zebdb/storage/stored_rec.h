#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>

#include "zebdb/db_rec.h"

class Connection;
class Query;

/// A row of the table of records.
struct StoredRec {
    /// A query for what fromRow() reads, from the first column on, that goes on with `rest`.
    static std::string select(std::string_view rest);
    enum Column { numColumn, typeColumn, deletedColumn, versionColumn, packedColumn, columnCount };

    RecNum num = 0;
    RecType type = 0;
    bool deleted = false;
    std::int64_t version = 0;
    QByteArray packed;

    static StoredRec fromRow(const Query& row);
    static std::optional<StoredRec> read(Connection& sql, RecNum num);
    static RecNum highestNum(Connection& sql);
    void write(Connection& sql) const;

    /// A new object of the record's own type, made by `maker`. Null when it is damaged.
    RecPtr<ZEBVDbRec> makeRec(ZEBDb& db, const ZEBRec& maker) const;
    /// The same by way of the definition in force.
    RecPtr<ZEBVDbRec> makeRec(ZEBDb& db) const;
    bool loadInto(ZEBVDbRec& rec) const;
    void reportDamage() const;
};
