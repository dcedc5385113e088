/*
 * Checks indexes against the catalog in the database and rebuilds those that do not match it. A
 * rebuild is one transaction: it removes what the catalog has of the index, derives new entries or
 * lines from the stored records, writes the index's file and enters that as current. Most of an
 * ordinary index is its entry table, with a small stamp for a file, while a quick list is all
 * file. Errors thrown on the way become result codes here.
 */
#include "zebdb/index_control.h"

#include <QFileInfo>

#include <algorithm>

#include "zebdb/index/entry_table.h"
#include "zebdb/index/quick_list_file.h"
#include "zebdb/quick_list_text.h"
#include "zebdb/storage/db_file.h"
#include "zebdb/storage/stored_rec.h"
#include "zebdb/transaction.h"
#include "zebprog/core/file.h"
#include "zebprog/core/wait_cursor.h"

namespace {

/// The four words of the header, then the digest as a stamp.
QByteArray BinaryFileContents(const INDEX_TAG& tag) {
    ZEBPackBuffer contents;
    for (const std::uint32_t word : {1, 0, 0, 0}) contents.put(word);
    contents.put(tag.digest);
    return contents.data().toByteArray();
}

bool IsSound(ZEBDb& db, const INDEX_TAG& tag) {
    db.file().refreshedThread();
    const auto row = Catalog(db.file()).findCurrent(tag);
    if (!row) return false;
    // A quick list is long, so its text is checked when it is read.
    if (tag.isQuickList()) return QFileInfo(tag.fileName).size() == row->fileSize;
    // The stamp file says nothing about the entries, so their table must be there too. Whether the
    // entries can be read is not tested here.
    return row->loadFile(tag.fileName) && EntryTable(db.file().thread(), tag).exists();
}

/// Hands every stored record of the index's type to `take`, in number order, with no statement running.
template <class Take>
void ForEachStored(Connection& sql, const INDEX_TAG& tag, Take take) {
    constexpr int batchSize = 256;
    static const auto select =
        StoredRec::select(" FROM records WHERE num > ? AND (? OR type = ?) ORDER BY num LIMIT ?");
    std::vector<StoredRec> batch;
    // Each batch starts after the last number of the one before, and a batch that is not full ends
    // the loop. 600 records come as 256, 256 and 88; with 512, a third and empty batch is the
    // last.
    do {
        const RecNum after = batch.empty() ? 0 : batch.back().num;
        batch.clear();
        // The query lives only as long as this loop. Its destructor resets the statement, so
        // `take` can use the same connection freely.
        for (Query rows = sql.query(select, after, tag.coversAllTypes(), tag.recType, batchSize);
             rows.next();)
            batch.push_back(StoredRec::fromRow(rows));
        for (const StoredRec& stored : batch) take(stored);
    } while (batch.size() == batchSize);
}

void FillEntries(ZEBDb& db, const INDEX_TAG& tag) {
    DbThread& thread = db.file().thread();
    std::vector<INDEX_ENTRY_E> entries;
    ForEachStored(thread.sql, tag, [&](const StoredRec& stored) {
        const auto rec = tag.coversAllTypes() ? nullptr : stored.makeRec(db);
        // A null `rec` is a sign of damage only for an index of one type; an index of all types
        // never has its records made.
        if (!rec && !tag.coversAllTypes()) {
            stored.reportDamage();
        } else if (const auto entry = tag.entryOf(stored.num, stored.type, rec.get())) {
            entries.push_back(*entry);
        }
    });
    // In order, they fill one page after another.
    std::ranges::stable_sort(entries,
                             [&](const auto& a, const auto& b) { return tag.compare(a, b) == RC_LESS; });
    EntryTable table(thread, tag);
    table.create();
    for (const INDEX_ENTRY_E& entry : entries) table.insert(entry);
}

QByteArray QuickListContents(ZEBDb& db, const INDEX_TAG& tag) {
    QByteArray text = quickListHeader.toByteArray();
    ForEachStored(db.file().thread().sql, tag, [&](const StoredRec& stored) {
        if (!AppendStoredRec(db, tag, stored, text)) stored.reportDamage();
    });
    return text;
}

// RC_NOT_OPEN here means that Rebuild could not begin its transaction. RC_INDEX_WRITE_FAILED,
// which stands for other database errors and for a failed commit, gets the general text.
ResultCode AbortReindex(ResultCode code, const INDEX_TAG& tag) {
    const ZEBString what = code == RC_OPEN_FAILED    ? "Unable to open index file '" + tag.fileName + "'."
                           : code == RC_WRITE_FAILED ? "Unable to write to index file '" + tag.fileName + "'."
                           : code == RC_NOT_OPEN
                               ? "Unable to lock newly created index file '" + tag.fileName + "'."
                               : "Unable to write to one or more index files.";
    ZEBMsg::userMsg(what +
                    "  Reindex has been aborted.  Data may not be consistent.  To recover: Exit program, "
                    "Erase *.DBI from data directory, and restart program.");
    return code;
}

// With `drop`, the old entries go by way of Catalog::remove alone. With `abandon`, their table is
// forgotten first, so that its damaged pages need not be freed.
enum class OldEntries { drop, abandon };

ResultCode Rebuild(ZEBDb& db, const INDEX_TAG& tag, OldEntries oldEntries) {
    // The transaction locks every index. Its own messages give way to those that tell how to recover.
    std::optional<MuteMessages> mute(std::in_place);
    ZEBTransaction transaction(db);
    if (transaction.result() != RC_OK) return RC_NOT_OPEN;
    mute.reset();
    try {
        if (oldEntries == OldEntries::abandon) EntryTable::abandon(db.file().thread(), tag.id, tag.digest);
        Catalog catalog(db.file());
        catalog.remove(tag.id);
        if (!tag.isQuickList()) FillEntries(db, tag);
        const QByteArray contents = tag.isQuickList() ? QuickListContents(db, tag) : BinaryFileContents(tag);
        if (const ResultCode result = ZEBFile(tag.fileName).save(contents); result != RC_OK) return result;
        // The catalog gets the very bytes that were saved, in the same transaction as the new
        // entries, so neither is committed without the other.
        catalog.setCurrent(tag, contents);
    } catch (const DbError& error) {
        // Damage keeps its own code because RebuildIndex answers it with a second attempt.
        return error.code == RC_DAMAGED ? RC_DAMAGED : RC_INDEX_WRITE_FAILED;
    }
    mute.emplace();
    const ResultCode result = transaction.commit();
    mute.reset();
    return result == RC_OK ? RC_OK : RC_INDEX_WRITE_FAILED;
}

}  // namespace

ResultCode IndexControl(ZEBDb& db, const INDEX_TAG& tag) {
    if (db.openResult() != RC_OK) return db.openResult();
    bool isSound = false;
    const ResultCode result = Attempt(DbAction::read, db.fileName(), [&] { isSound = IsSound(db, tag); });
    // A check that fails is returned as it is. Only one that succeeds and finds the index unsound
    // leads to a rebuild.
    return result != RC_OK || isSound ? result : RebuildIndex(db, tag);
}

ResultCode IndexControl(ZEBDb& db) {
    ResultCode firstFailure = RC_OK;
    const IndexTable::Tags tags = db.indexes().tags();
    for (const IndexTagPtr& tag : *tags) {
        // A null tag is a free index number and counts as a success. The loop goes on after a
        // failure, so one bad index does not keep the others from being opened.
        const ResultCode result = tag ? IndexControl(db, *tag) : RC_OK;
        if (firstFailure == RC_OK) firstFailure = result;
    }
    return firstFailure;
}

ResultCode RebuildIndex(ZEBDb& db, const INDEX_TAG& tag) {
    if (db.openResult() != RC_OK) return db.openResult();
    ResultCode result = RC_OK;
    {
        // The wait cursor and the deferral end with this block, before a failure is reported
        // below.
        const DeferMessages deferMessages;
        const WaitCursor wait;
        result = Rebuild(db, tag, OldEntries::drop);
        // The second attempt has a transaction of its own, since one that has met damage can write
        // nothing more. A quick list has no entry table to abandon.
        if (result == RC_DAMAGED && !tag.isQuickList()) result = Rebuild(db, tag, OldEntries::abandon);
    }
    // Called after a success too, which clears an earlier failure of the same definition.
    db.indexes().setRebuildFailed(tag, result != RC_OK);
    // With the records themselves damaged, erasing the indexes would be no way to recover.
    if (result == RC_DAMAGED)
        return Report({RC_DAMAGED, "The file is damaged."}, DbAction::read, db.fileName());
    return result == RC_OK ? RC_OK : AbortReindex(result, tag);
}

ResultCode DropIndex(ZEBDb& db, RecNum id) {
    ZEBTransaction transaction(db);
    if (transaction.result() != RC_OK) return transaction.result();
    const ResultCode result = Attempt(DbAction::save, db.fileName(), [&] { Catalog(db.file()).remove(id); });
    return result == RC_OK ? transaction.commit() : result;
}

ResultCode LoadQuickListText(ZEBDb& db, const INDEX_TAG& tag, QByteArray& text) {
    if (db.openResult() != RC_OK) return db.openResult();
    std::optional<QByteArray> loaded;
    const auto load = [&] {
        return Attempt(DbAction::read, db.fileName(), [&] { loaded = ReadQuickList(db, tag); });
    };
    ResultCode result = load();
    if (result == RC_OK && !loaded) {
        // A save may be between writing the file and its commit, so look again once it is through.
        ZEBTransaction transaction(db);
        result = transaction.result();
        if (result == RC_OK) result = load();
        // Rebuild begins another ZEBTransaction while this one is open, so the two must be able to
        // nest.
        if (result == RC_OK && !loaded) result = RebuildIndex(db, tag);
        if (result == RC_OK && !loaded) result = load();
        if (result == RC_OK) result = transaction.commit();
    }
    if (result != RC_OK) return result;
    // Even after the rebuild there was no text that matches the catalog. As with every other
    // failure, the caller's `text` is left as it was.
    if (!loaded) return RC_READ_FAILED;
    text = std::move(*loaded);
    return RC_OK;
}
