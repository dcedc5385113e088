#include "zebdb/index/index_upkeep.h"

#include <QFile>

#include <algorithm>

#include "zebdb/index/entry_table.h"
#include "zebdb/storage/db_file.h"
#include "zebdb/storage/stored_rec.h"
#include "zebdb/transaction.h"

namespace {

/// Builds entries from the stored bytes, never from the saved object: that may be of an older definition, and
/// would then give another key than the record has once it is loaded.
class EntrySource {
public:
    EntrySource(ZEBDb& db, const StoredRec* stored) : db_(db), stored_(stored) {}

    std::optional<INDEX_ENTRY_E> entryIn(const INDEX_TAG& tag) {
        if (!stored_) return std::nullopt;
        if (!tag.coversAllTypes()) {
            if (!rec_) rec_ = stored_->makeRec(db_);
            if (!rec_) return std::nullopt;
        }
        return tag.entryOf(stored_->num, stored_->type, rec_.get());
    }

private:
    ZEBDb& db_;
    const StoredRec* stored_;
    RecPtr<ZEBVDbRec> rec_;
};

IndexTagPtr FindRegistered(const std::vector<IndexTagPtr>& tags, const CatalogRow& row) {
    const auto found = std::ranges::find_if(
        tags, [&](const IndexTagPtr& tag) { return tag && tag->id == row.id && tag->digest == row.digest; });
    return found == tags.end() ? nullptr : *found;
}

/// A transaction that has met damage can write nothing more, so the index cannot be rebuilt within it.
/// Without its file it is rebuilt when it is next opened.
DbError GiveUpIndex(const INDEX_TAG& tag) {
    QFile::remove(tag.fileName);
    return {RC_DAMAGED, "The index '" + tag.name + "' is damaged.  Restart the program to have it rebuilt."};
}

}  // namespace

void UpdateIndexes(ZEBDb& db, ZEBTransaction& transaction, const StoredRec& updated, const StoredRec* old) {
    DbThread& thread = db.file().thread();
    Catalog catalog(db.file());
    const std::vector<CatalogRow> rows = catalog.rows();
    EntrySource before(db, old);
    EntrySource after(db, &updated);

    for (const CatalogRow& row : rows) {
        if (row.behind || !row.covers(updated.type)) continue;
        const bool isOfOneType = row.type != CatalogRow::allTypes;
        const IndexTagPtr tag =
            FindRegistered(*(isOfOneType ? db.indexes().refreshedTags() : db.indexes().tags()), row);
        if (!tag) {
            catalog.setBehind(row.id);
        } else if (tag->isQuickList()) {
            thread.unlistedSaves.emplace_back(tag, updated.num);
            transaction.onRollback([&saves = thread.unlistedSaves] {
                if (!saves.empty()) saves.pop_back();
            });
        } else {
            const auto oldEntry = before.entryIn(*tag);
            const auto newEntry = after.entryIn(*tag);
            if (oldEntry && newEntry && oldEntry->key == newEntry->key) continue;
            try {
                EntryTable table(thread, *tag);
                if (old) table.remove(old->num, oldEntry);
                if (newEntry) table.insert(*newEntry);
            } catch (const DbError& error) {
                throw error.code == RC_DAMAGED ? GiveUpIndex(*tag) : error;
            }
        }
    }
}
