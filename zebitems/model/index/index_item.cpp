/*
 * Keeps a database's table of indexes in step with the index definitions that are stored in it as
 * records. Saving a definition registers, opens or drops its index within one transaction, while
 * the opening functions do this for all definitions at once and the reindex functions rebuild
 * entries from the records. The steps meet in the index table, where a definition is found by its
 * record number and addressed by a place counted from 1, with 0 for none. Registration has to come
 * before a lookup that depends on changed definitions. Refusals already shown are remembered for
 * each database.
 */
#include "zebitems/model/index/index_item.h"

#include <QFile>

#include <algorithm>
#include <map>

#include "zebdb/database.h"
#include "zebdb/index_control.h"
#include "zebdb/transaction.h"
#include "zebitems/model/index/index_registry.h"
#include "zebitems/model/index/type_index.h"
#include "zebitems/model/item/form_ids.h"
#include "zebitems/model/search/item_search.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

using Objections = std::map<RecNum, ZEBString>;

/// What the user has been told of each database's refused definitions. Used on the user-interface thread.
std::map<const ZEBDb*, Objections>& ToldObjections() {
    static std::map<const ZEBDb*, Objections> told;
    return told;
}

/// Registers the definitions and tells the user of each refusal that `told` does not hold already.
ResultCode OpenIndexes(ZEBDb* db, const Objections& told) {
    if (!db) db = ItemDb();
    if (!Check(db, "ItemDb != NULL")) return RC_NOT_OPEN;
    Objections objections = RegisterItemIndexes(*db);
    for (const auto& [recNum, objection] : objections) {
        const auto earlier = told.find(recNum);
        // With record 7 told before and records 7 and 9 refused now, only 9 is reported, unless
        // the objection to 7 has changed.
        if (earlier == told.end() || earlier->second != objection) ZEBMsg::userMsg(objection);
    }
    // Replaces the earlier set instead of adding to it, so a definition that was accepted in
    // between is reported again if it is refused later.
    ToldObjections()[db] = std::move(objections);
    FollowIndexDefinitions(*db);
    IndexControl(*db);
    return RC_OK;
}

IndexTagPtr FindTag(ZEBDb& db, RecNum recNum) {
    return db.indexes().at(FindIndexNumGivenRecNum(&db, recNum));
}

// Called after the table has changed. An index saved under its old file name still uses the file,
// which then stays; after a renaming no tag has the old name and the file goes.
void RemoveFileUnlessUsed(const ZEBDb& db, const ZEBString& fileName) {
    const auto usesFile = [&](const IndexTagPtr& tag) { return tag && tag->fileName == fileName; };
    if (std::ranges::none_of(*db.indexes().tags(), usesFile)) QFile::remove(fileName);
}

ResultCode Refuse(const ZEBString& objection) {
    ZEBMsg::userMsg(objection);
    return RC_REFUSED;
}

}  // namespace

RecPtr<> AIndexFieldSubItem::newInstance() const {
    return MakeRec<AIndexFieldSubItem>();
}

RecPtr<> AIndexItem::newInstance() const {
    return MakeRec<AIndexItem>();
}

ResultCode AIndexItem::save() {
    ZEBDb& itemDb = *db();
    ZEBTransaction transaction(itemDb);
    if (transaction.result() != RC_OK) return transaction.result();

    // Brings the table up to date first, so that the objection and the earlier tag are judged by
    // the definitions as stored now.
    RegisterItemIndexes(itemDb);
    // A deletion is not tested, so a definition that would be refused can still be removed.
    const ZEBString objection = isDeleted() ? ZEBString() : ObjectionToIndex(*this, itemDb);
    if (!objection.isEmpty()) return Refuse(objection);
    // The tag is fetched before the record changes, as the old file name cannot be looked up
    // afterwards. Removal waits for the commit because a rollback needs the file again.
    if (const IndexTagPtr before = FindTag(itemDb, recNum))
        transaction.onCommit([&itemDb, before] { RemoveFileUnlessUsed(itemDb, before->fileName); });
    // Set before the record is stored, so that a failure there also returns the table to the
    // stored definitions.
    transaction.onRollback([&itemDb] { RegisterItemIndexes(itemDb); });

    ResultCode result = ZEBItem::save();
    if (result == RC_OK && isDeleted()) {
        RegisterItemIndexes(itemDb);
        result = DropIndex(itemDb, recNum);
    } else if (result == RC_OK) {
        result = openIndex();
    }
    // Commits only if both the record and its index succeeded.
    return result == RC_OK ? transaction.commit() : result;
}

ResultCode AIndexItem::openIndex(IndexOpening opening) const {
    const auto objections = RegisterItemIndexes(*db());
    // Objections to other definitions do not stop this one.
    if (const auto objection = objections.find(recNum); objection != objections.end())
        return Refuse(objection->second);
    const int indexNum = FindIndexNumGivenRecNum(db(), recNum);
    const IndexTagPtr tag = db()->indexes().at(indexNum);
    if (!tag) return RC_NOT_FOUND;
    if (opening == IndexOpening::reindex) return ReindexItemIndex(*this, *db(), indexNum);
    return opening == IndexOpening::open ? IndexControl(*db(), *tag) : RC_OK;
}

std::unique_ptr<ZEBItemDef> MakeIndexItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    using Rec = AIndexItem;
    auto def = std::make_unique<ZEBItemDef>(RecDefInfo{.module = module,
                                                       .type = type,
                                                       .name = "Index",
                                                       .prototype = MakeRec<Rec>(),
                                                       .viewResId = INDEX_FORM_ID},
                                            db);
    def->setRecTypeField();
    def->setField(Rec::nameField, {FIELD_TYPE_STRING}, &Rec::name);
    def->setField(Rec::indexedTypeField, {FIELD_TYPE_INT}, &Rec::indexedType);
    def->setField(Rec::keyFieldsField, {FIELD_TYPE_ARRAY}, &Rec::keyFields);
    def->setField(Rec::quickListField, {FIELD_TYPE_INT}, &Rec::quickList);
    def->setElementDef(Rec::keyFieldsField, MakeIndexFieldSubItemDef(module));
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBSubItemDef> MakeIndexFieldSubItemDef(ZEBModule* module, RecType type) {
    using Rec = AIndexFieldSubItem;
    auto def = std::make_unique<ZEBSubItemDef>(RecDefInfo{
        .module = module, .type = type, .prototype = MakeRec<Rec>(), .viewResId = INDEX_FIELD_FORM_ID});
    def->setField(Rec::fieldNumField, {FIELD_TYPE_INT}, &Rec::fieldNum);
    def->finishInit();
    return def;
}

ResultCode OpenItemIndexes(ZEBDb* db) {
    // With nothing counted as told, every refusal is reported, even one shown before.
    return OpenIndexes(db, {});
}

ResultCode OpenNewItemIndexes(ZEBDb* db) {
    // A null database is resolved here too, so that the key matches the one under which
    // OpenIndexes stores its objections.
    const auto told = ToldObjections().find(db ? db : ItemDb());
    return OpenIndexes(db, told == ToldObjections().end() ? Objections{} : Objections(told->second));
}

int FindIndexNumGivenRecNum(ZEBDb* db, RecNum recNum) {
    if (!db) db = ItemDb();
    if (!db) return 0;
    const IndexTable::Tags tags = db->indexes().refreshedTags();
    const auto found = std::ranges::find_if(*tags, [&](const auto& tag) { return tag && tag->id == recNum; });
    // Places count from 1: a tag at offset 2 gives 3, which leaves 0 free for not found.
    return found == tags->end() ? 0 : static_cast<int>(found - tags->begin()) + 1;
}

RecPtr<AIndexItem> FindIndexItemGivenName(const ZEBString& name, RecType recType) {
    const ZEBItemDef* def = ZEBItemDef::find(indexType);
    if (!def) return nullptr;
    for (const auto& rec : def->records()) {
        auto& item = static_cast<AIndexItem&>(*rec);
        if (!SameText(item.name, name)) continue;
        Check(recType == 0 || item.indexedType == recType, "IndexItem->recType == RecType");
        return Hold(&item);
    }
    return nullptr;
}

ResultCode ReindexItemIndex(const AIndexItem& item, ZEBDb& db, int indexNum) {
    const IndexTagPtr tag = db.indexes().at(indexNum);
    // The table may have changed since the caller got the number, so the place must still belong
    // to this record.
    if (!Check(tag && tag->id == item.recNum, "IndexTag->id == IndexItem->recNum")) return RC_NOT_FOUND;
    return RebuildIndex(db, *tag);
}

ResultCode ReindexAllItemIndexes(ZEBDb* db) {
    if (!db) db = ItemDb();
    if (!Check(db, "ItemDb != NULL")) return RC_NOT_OPEN;
    // The definitions of the others are found through the item-type index.
    const IndexTagPtr typeIndex = db->indexes().at(itemTypeIndexNum);
    ResultCode result = typeIndex ? RebuildIndex(*db, *typeIndex) : RC_NOT_OPEN;
    if (result != RC_OK) return result;
    // Registration reads the definitions through the index just rebuilt, and the tags are taken
    // only after it.
    RegisterItemIndexes(*db);
    const IndexTable::Tags tags = db->indexes().tags();
    for (const IndexTagPtr& tag : *tags) {
        // Skips empty places and the index already rebuilt, and does nothing more after the first
        // failure, whose code is returned.
        if (result == RC_OK && tag && tag != typeIndex) result = RebuildIndex(*db, *tag);
    }
    return result;
}
