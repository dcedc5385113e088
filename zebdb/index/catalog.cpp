/*
 * Keeps the table of indexes: the definition each was built from, the digest of its file and
 * whether it has fallen behind the records. Lookups go through rows(), a copy per thread that is
 * read again once the file's change count differs, so each method that changes the table calls
 * noteChange().
 */
#include "zebdb/index/catalog.h"

#include "zebdb/index/entry_table.h"
#include "zebdb/storage/db_file.h"
#include "zebprog/core/file.h"

std::optional<QByteArray> CatalogRow::loadFile(const ZEBString& fileName) const {
    QByteArray contents;
    if (ZEBFile(fileName).load(contents) != RC_OK || Digest(contents) != fileDigest) return std::nullopt;
    return contents;
}

Catalog::Catalog(DbFile& file) : file_(file), thread_(file.thread()) {}

const std::vector<CatalogRow>& Catalog::rows() {
    // Taken before the query, so a change noted during the read makes the next call read again.
    const std::uint64_t changeCount = file_.changeCount();
    if (thread_.catalogChangeCount == changeCount) return thread_.catalog;

    // The query gives its columns by position, so this order must match the table's, as must the
    // values in setCurrent().
    enum Column { id, type, digest, behind, fileSize, fileDigest };
    std::vector<CatalogRow> rows;
    for (Query row = thread_.sql.query("SELECT * FROM indexes"); row.next();) {
        rows.push_back({static_cast<RecNum>(row.integer(id)), row.integer(type), row.integer(digest),
                        row.integer(behind) != 0, row.integer(fileSize), row.integer(fileDigest)});
    }
    thread_.catalogChangeCount = changeCount;
    return thread_.catalog = std::move(rows);
}

std::optional<CatalogRow> Catalog::findCurrent(const INDEX_TAG& tag) {
    for (const CatalogRow& row : rows()) {
        if (row.id == tag.id && row.digest == tag.digest && !row.behind) return row;
    }
    return std::nullopt;
}

void Catalog::setCurrent(const INDEX_TAG& tag, QByteArrayView fileContents) {
    thread_.sql.run("REPLACE INTO indexes VALUES (?, ?, ?, 0, ?, ?)", tag.id,
                    tag.coversAllTypes() ? CatalogRow::allTypes : tag.recType, tag.digest,
                    fileContents.size(), Digest(fileContents));
    file_.noteChange();
}

void Catalog::setBehind(RecNum id) {
    thread_.sql.run("UPDATE indexes SET behind = 1 WHERE id = ?", id);
    file_.noteChange();
}

void Catalog::remove(RecNum id) {
    // The entry table's name contains the digest, so the digest must be looked up before the row
    // is deleted.
    EntryTable::drop(thread_, id, thread_.sql.number("SELECT digest FROM indexes WHERE id = ?", id));
    thread_.sql.run("DELETE FROM indexes WHERE id = ?", id);
    file_.noteChange();
}
