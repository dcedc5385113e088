#pragma once

#include <optional>
#include <vector>

#include "zebdb/index_tag.h"

class DbFile;
struct DbThread;

/// What the file knows of an index, whichever process built it.
struct CatalogRow {
    static constexpr std::int64_t allTypes = -1;

    RecNum id = 0;
    std::int64_t type = 0;
    std::int64_t digest = 0;
    /// A record was saved without it.
    bool behind = false;
    std::int64_t fileSize = 0;
    std::int64_t fileDigest = 0;

    bool covers(RecType recType) const { return type == allTypes || type == recType; }
    /// The contents of the index's file, provided that they are the ones last written.
    std::optional<QByteArray> loadFile(const ZEBString& fileName) const;
};

/// The table of the file's indexes, through the calling thread's connection. Changes need a transaction.
class Catalog {
public:
    explicit Catalog(DbFile& file);

    /// Valid until this thread next uses the database.
    const std::vector<CatalogRow>& rows();
    /// The index's row, when it was built as `tag` describes it and is not behind.
    std::optional<CatalogRow> findCurrent(const INDEX_TAG& tag);

    void setCurrent(const INDEX_TAG& tag, QByteArrayView fileContents);
    void setBehind(RecNum id);
    /// Drops its entries too.
    void remove(RecNum id);

private:
    DbFile& file_;
    DbThread& thread_;
};
