/*
 * Moves records between rows of the table and objects. Reading goes from select() through
 * fromRow() to a StoredRec that no longer depends on the query, and from there makeRec()
 * constructs an object of the right type and loadInto() fills it. write() stores the row as it
 * stands.
 */
#include "zebdb/storage/stored_rec.h"

#include <string>

#include "zebdb/storage/connection.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/rec_def.h"

// The packed bytes are copied, because the view that the query gives is valid only until its next
// row.
StoredRec StoredRec::fromRow(const Query& row) {
    return {.num = static_cast<RecNum>(row.integer(numColumn)),
            .type = static_cast<RecType>(row.integer(typeColumn)),
            .deleted = row.integer(deletedColumn) != 0,
            .version = row.integer(versionColumn),
            .packed = row.bytes(packedColumn).toByteArray()};
}

// The order of the columns must match the Column enum, by which fromRow() picks them.
std::string StoredRec::select(std::string_view rest) {
    std::string sql = "SELECT num, type, deleted, version, packed";
    sql += rest;
    return sql;
}

std::optional<StoredRec> StoredRec::read(Connection& sql, RecNum num) {
    static const auto select = StoredRec::select(" FROM records WHERE num = ?");
    Query row = sql.query(select, num);
    if (!row.next()) return std::nullopt;
    return fromRow(row);
}

RecNum StoredRec::highestNum(Connection& sql) {
    return static_cast<RecNum>(sql.number("SELECT max(num) FROM records"));
}

void StoredRec::write(Connection& sql) const {
    // `num` is the primary key, so an existing row with this number is replaced whole.
    sql.run("REPLACE INTO records VALUES (?, ?, ?, ?, ?)", num, type, deleted, version, packed);
}

RecPtr<ZEBVDbRec> StoredRec::makeRec(ZEBDb& db, const ZEBRec& maker) const {
    auto rec = RecCast<ZEBVDbRec>(maker.constructRec(type));
    if (!rec) return nullptr;
    rec->setDb(&db);
    return loadInto(*rec) ? std::move(rec) : nullptr;
}

RecPtr<ZEBVDbRec> StoredRec::makeRec(ZEBDb& db) const {
    const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
    // A type without a definition also gives null, just as damaged data does.
    return def ? makeRec(db, def->prototype()) : nullptr;
}

bool StoredRec::loadInto(ZEBVDbRec& rec) const {
    ZEBPackBuffer buffer(packed);
    rec.recNum = num;
    // On failure the object keeps its new number but not the version, so callers must discard it
    // or restore it.
    if (rec.unpack(buffer) != RC_OK) return false;
    rec.version_ = version;
    rec.finishLoad();
    // This comes last, so that whatever loading has marked does not count as an unsaved change.
    rec.setChanged(false);
    return true;
}

void StoredRec::reportDamage() const {
    ZEBMsg::userMsg(ZEBString("Record #%1 is damaged and cannot be loaded.").arg(num), MsgStyle::error);
}
