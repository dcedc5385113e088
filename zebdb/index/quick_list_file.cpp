/*
 * Keeps the files of quick lists in step with the records, by way of the saves that a transaction
 * notes in its thread's `unlistedSaves`. Reading loads the file that the catalog knows and applies
 * those saves to the text in memory. Writing does the same for each list concerned, saves the
 * result and enters it in the catalog, then clears the saves.
 */
#include "zebdb/index/quick_list_file.h"

#include <algorithm>
#include <unordered_set>

#include "zebdb/quick_list_text.h"
#include "zebdb/storage/db_file.h"
#include "zebdb/storage/stored_rec.h"
#include "zebprog/core/file.h"

namespace {

/// Moves the line of each record saved in this transaction to the end, or drops it when the record is
/// deleted.
void UpdateQuickList(ZEBDb& db, const INDEX_TAG& tag, QByteArray& text) {
    DbThread& thread = db.file().thread();
    std::unordered_set<RecNum> saved;
    std::vector<RecNum> latestFirst;
    // Going backwards finds the latest save of each record first: saves of 5, 7 and 5 give 5, 7
    // here, and the reversed loop below appends 7, then 5.
    for (auto save = thread.unlistedSaves.rbegin(); save != thread.unlistedSaves.rend(); ++save) {
        const auto& [list, number] = *save;
        if (list->id == tag.id && saved.insert(number).second) latestFirst.push_back(number);
    }
    if (saved.empty()) return;

    text = WithoutQuickListLines(text, saved);
    for (auto number = latestFirst.rbegin(); number != latestFirst.rend(); ++number) {
        // A deleted record appends nothing, so with its old line taken out above it is gone from
        // the text.
        if (const auto stored = StoredRec::read(thread.sql, *number)) AppendStoredRec(db, tag, *stored, text);
    }
}

}  // namespace

std::optional<QByteArray> ReadQuickList(ZEBDb& db, const INDEX_TAG& tag) {
    db.file().refreshedThread();
    const auto row = Catalog(db.file()).findCurrent(tag);
    auto text = row ? row->loadFile(tag.fileName) : std::nullopt;
    if (text) UpdateQuickList(db, tag, *text);
    return text;
}

void WriteQuickLists(ZEBDb& db) {
    DbThread& thread = db.file().thread();
    std::vector<IndexTagPtr> lists;
    for (const auto& save : thread.unlistedSaves) {
        if (std::ranges::find(lists, save.first) == lists.end()) lists.push_back(save.first);
    }
    Catalog catalog(db.file());
    for (const IndexTagPtr& tag : lists) {
        // One that the same transaction has redefined was rebuilt from the records.
        if (!catalog.findCurrent(*tag)) continue;
        const auto text = ReadQuickList(db, *tag);
        if (text && ZEBFile(tag->fileName).save(*text) == RC_OK) {
            catalog.setCurrent(*tag, *text);
        } else {
            catalog.setBehind(tag->id);
        }
    }
    // Saves left here would be applied again to files that already have them.
    thread.unlistedSaves.clear();
}

bool AppendStoredRec(ZEBDb& db, const INDEX_TAG& tag, const StoredRec& stored, QByteArray& text) {
    // True here as well, because a record without a line in this list is no sign of damage.
    if (stored.deleted || stored.type != tag.recType) return true;
    const auto rec = stored.makeRec(db);
    if (rec) AppendQuickListLine(text, stored.num, tag.tagInfo->quickListText(*rec));
    return rec != nullptr;
}
