/*
 * Looks up types by name and drops loaded definitions whose records have changed. Names are cached
 * per thread, and a TypeWatch on the definition type tells when to start afresh. The packed
 * records in loadedRecords are shared by all threads under loadedMutex: NoteLoadedDefinition
 * stores them, and DropDefinitionsChangedElsewhere compares them with what is stored now.
 */
#include "zebitems/model/item/definition_directory.h"

#include <QHash>
#include <QScopedValueRollback>

#include <map>
#include <mutex>

#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/type_watch.h"

namespace {

std::mutex loadedMutex;
/// The packed record behind each definition that was loaded.
std::map<RecType, QByteArray> loadedRecords;

QByteArray PackedFields(const ZEBRec& rec) {
    ZEBPackBuffer buffer;
    rec.ZEBRec::pack(buffer);
    return buffer.data().toByteArray();
}

bool ForgetIfChanged(const ZEBRec& stored) {
    const std::lock_guard lock(loadedMutex);
    const auto loaded = loadedRecords.find(stored.recNum);
    if (loaded == loadedRecords.end() || loaded->second == PackedFields(stored)) return false;
    // Once forgotten, the record is not compared again until the definition has been loaded and
    // noted anew, so another thread that notices the same change does not drop it twice.
    loadedRecords.erase(loaded);
    return true;
}

RecType ReadTypeGivenName(const ZEBString& name) {
    // A deleted definition is still loaded for the sake of its records, but gives up its name.
    const RecType held = ZEBRecDef::getDefTypeIfSet(name);
    if (held != 0) {
        const auto stored =
            IsBuiltInType(held) ? nullptr : FetchItem<AItemDefItem>(held, {.includeDeleted = true});
        // A loaded name may be out of date, so a stored definition counts only while its record
        // still bears the name and is not deleted. Otherwise the records themselves are searched.
        if (!stored || (!stored->isDeleted() && SameText(stored->name, name))) return held;
    }
    const ZEBItemDef* master = ZEBItemDef::find(itemDefType);
    if (!master) return 0;
    for (const auto& rec : master->records()) {
        if (SameText(rec->field<ZEBString>(AItemDefItem::nameField), name)) return rec->recNum;
    }
    return 0;
}

}  // namespace

RecType FindTypeGivenName(const ZEBString& name) {
    thread_local TypeWatch watch(itemDefType);
    thread_local QHash<ZEBString, RecType> known;

    if (watch.hasChanged()) known.clear();
    if (const auto found = known.constFind(name); found != known.constEnd()) return *found;
    const RecType type = ReadTypeGivenName(name);
    // A name that was not found is kept as 0, which spares the next search until a definition
    // changes.
    known.insert(name, type);
    return type;
}

void DropDefinitionsChangedElsewhere() {
    const ZEBDb* db = ItemDb();
    if (!db || db->openMode() != OpenMode::shared) return;

    thread_local TypeWatch watch(itemDefType);
    thread_local bool looking = false;
    if (looking || !watch.hasChanged()) return;
    // Walking the records below may lead back here on the same thread; the flag ends such a call.
    const QScopedValueRollback guard(looking, true);

    const ZEBItemDef* master = ZEBItemDef::find(itemDefType);
    if (!master) return;
    for (const auto& rec : master->records()) {
        if (ForgetIfChanged(*rec)) ZEBRecDef::setItemDefList(rec->recNum, nullptr);
    }
}

void NoteLoadedDefinition(const AItemDefItem& stored) {
    const std::lock_guard lock(loadedMutex);
    loadedRecords[stored.recNum] = PackedFields(stored);
}
