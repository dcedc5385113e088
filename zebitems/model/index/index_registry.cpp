/*
 * Turns the stored index definitions into the tags of the database's index table. ReadDefinitions
 * does the work for both entry points: it keeps the item type index that the table already holds,
 * tests each definition with Objection, and has Describe make a tag of those that pass.
 * RegisterItemIndexes does this once and hands back the objections, while FollowIndexDefinitions
 * installs a Follower that repeats it when a stamp has moved. The item type index must be in the
 * table first, for without it no definition is read.
 */
#include "zebitems/model/index/index_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <mutex>

#include "zebdb/database.h"
#include "zebitems/model/index/index_key.h"
#include "zebitems/model/index/type_index.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/search/item_search.h"
#include "zebprog/core/file.h"

namespace {

using Tags = std::vector<IndexTagPtr>;

// A name of blanks alone fails as well, and so does one with an unprintable character, because the
// name becomes part of a file name.
bool CanNameFile(const ZEBString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c == ':' || !c.isPrint(); };
    return !name.trimmed().isEmpty() && CharCount(name) <= AIndexItem::maxNameLength &&
           !name.startsWith('.') && std::ranges::none_of(name, isForbidden);
}

ZEBString IndexFileName(const AIndexItem& item, const ZEBDb& db) {
    ZEBString fileName = QFileInfo(db.fileName()).dir().filePath(item.name);
    FormatFileName(fileName, indexFileExtension);
    return fileName;
}

ZEBString Objection(const AIndexItem& item, const ZEBDb& db, const Tags& registered) {
    if (!CanNameFile(item.name)) {
        return ZEBString(
                   "'%1' cannot be the name of an index.  A name has 1 to 8 characters, no slash, "
                   "backslash or colon, and does not begin with a dot.")
            .arg(item.name);
    }
    // Some disks ignore the case of file names.
    const ZEBString file = QFileInfo(IndexFileName(item, db)).fileName();
    // Counts the places taken by other indexes, the item type index among them; null tags take
    // none.
    int others = 0;
    for (const IndexTagPtr& tag : registered) {
        // A definition that is checked again must not clash with its own earlier tag. The item
        // type index is compared even if the ids agree, so its file name stays reserved.
        if (!tag || (tag->id == item.recNum && !tag->coversAllTypes())) continue;
        ++others;
        if (SameText(QFileInfo(tag->fileName).fileName(), file)) {
            return ZEBString("The index '%1' needs another name: the file '%2' belongs to the index '%3'.")
                .arg(item.name, file, tag->name);
        }
    }
    // With MAX_INDEXES - 1 others this index still gets the last place; with MAX_INDEXES it is
    // turned away.
    if (others < MAX_INDEXES) return {};
    return ZEBString("There is no room for the index '%1': a database has at most %2 indexes.")
        .arg(item.name, ZEBString::number(MAX_INDEXES));
}

/// Null, without a failed check, for a number that names no item type.
const ZEBItemDef* IndexedDef(RecType type, const AItemDefItem* stored) {
    return stored || (type != anyType && IsBuiltInType(type)) ? ZEBItemDef::find(type) : nullptr;
}

/// A field that is gone, or holds nothing to order by, is left out.
std::vector<KeyField> KeyFields(const AIndexItem& item, const ZEBItemDef* def) {
    std::vector<KeyField> fields;
    for (const AIndexFieldSubItem& key : item.keyFields) {
        const FieldType type = def ? def->prototype().fieldType(key.fieldNum) : FIELD_TYPE_HEADER;
        if (IsKeyType(type)) fields.push_back({key.fieldNum, type});
    }
    return fields;
}

IndexTagPtr Describe(const AIndexItem& item, const ZEBDb& db) {
    const RecType type = item.indexedType.asRecNum();
    // Deleted definitions are fetched too, so an index whose type has been deleted still finds the
    // fields for its keys.
    const auto storedDef = FetchItem<AItemDefItem>(type, {.includeDeleted = true});
    const bool isQuickList = item.quickList == 1;
    const auto info = std::make_shared<AIndexTagInfo>(KeyFields(item, IndexedDef(type, storedDef.get())));

    // All that decides what the index file holds goes into this buffer and so into the digest.
    // Whatever is added later that alters the entries must go in here too, or the digest would
    // stay the same for different contents.
    ZEBPackBuffer dependsOn;
    dependsOn.put(type);
    dependsOn.put(isQuickList);
    if (!isQuickList) dependsOn.put(keyLayout);
    // Which letters are the same but for case changes with Unicode, and the order of keys with it.
    dependsOn.put(static_cast<std::int32_t>(QChar::currentUnicodeVersion()));
    // These are the fields that KeyFields let through, in key order, so a changed type, a dropped
    // field or a new order each gives another digest.
    for (const KeyField& field : info->keyFields) {
        dependsOn.put(field.fieldNum);
        dependsOn.put(static_cast<std::int32_t>(field.type));
    }
    // The lines of a quick list are texts made from records of the type, so the type's whole
    // definition record counts, not just the key fields.
    if (isQuickList && storedDef) storedDef->ZEBRec::pack(dependsOn);

    return std::make_shared<INDEX_TAG>(
        INDEX_TAG{.id = item.recNum,
                  .digest = Digest(item.name.toUtf8() + '/' + dependsOn.data().toByteArray()),
                  .flags = isQuickList ? std::uint32_t{INDEX_QUICK_LIST} : 0,
                  .recType = type,
                  .name = item.name,
                  .fileName = IndexFileName(item, db),
                  .entrySize = keyOffset + info->keySize,
                  .keyCallback = ItemIndexKeyCallback,
                  .tagInfo = info});
}

struct Definitions {
    Tags tags;
    std::map<RecNum, ZEBString> objections;
};

// Definitions are tested against those accepted earlier in this same pass, not against the present
// table. Of two that want the same file, the one read first gets it and the other gets an
// objection.
Definitions ReadDefinitions(ZEBDb& db) {
    Definitions read{.tags = {db.indexes().at(itemTypeIndexNum)}};
    const ZEBItemDef* def = ZEBItemDef::find(indexType);
    if (!read.tags.front()) return {};
    if (!def) return read;
    for (const auto& rec : def->records()) {
        const auto& item = static_cast<const AIndexItem&>(*rec);
        // In a database that lacks the system's own records, an index could get the type index's id.
        if (item.recNum == itemTypeIndexId) continue;
        if (const ZEBString objection = Objection(item, db, read.tags); objection.isEmpty()) {
            read.tags.push_back(Describe(item, db));
        } else {
            read.objections[item.recNum] = objection;
        }
    }
    return read;
}

/// Reads the definitions again whenever one of them may have changed.
class Follower {
public:
    explicit Follower(ZEBDb& db) : db_(db) {}

    void refresh() {
        // Reading the definitions uses the database, which may ask for a refresh again on this
        // thread. The flag makes that inner call return at once instead of recursing.
        thread_local bool reading = false;
        // The stamps are taken before the reading. A change made meanwhile leaves seen_ behind the
        // current stamps, so the next refresh reads once more.
        const State now{db_.typeStamp(indexType), db_.typeStamp(itemDefType), ZEBRecDef::generation()};
        std::unique_lock lock(mutex_);
        if (reading || now == seen_) return;
        // The lock is not held while reading, so several threads may read at the same time.
        lock.unlock();

        const QScopedValueRollback guard(reading, true);
        const Definitions read = ReadDefinitions(db_);
        // Should a slower thread put back an older table, it puts back the older state with it.
        lock.lock();
        db_.indexes().assign(read.tags);
        seen_ = now;
    }

private:
    using State = std::array<std::uint64_t, 3>;

    ZEBDb& db_;
    std::mutex mutex_;
    State seen_{};
};

}  // namespace

std::map<RecNum, ZEBString> RegisterItemIndexes(ZEBDb& db) {
    Definitions read = ReadDefinitions(db);
    db.indexes().assign(read.tags);
    return std::move(read.objections);
}

void FollowIndexDefinitions(ZEBDb& db) {
    // A Follower holds a mutex and cannot be copied, so copies of the callback share one. It keeps
    // a reference to the database, which must outlive it.
    db.indexes().setRefresher([follower = std::make_shared<Follower>(db)] { follower->refresh(); });
}

ZEBString ObjectionToIndex(const AIndexItem& item, const ZEBDb& db) {
    return Objection(item, db, *db.indexes().tags());
}
