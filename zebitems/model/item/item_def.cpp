/*
 * Finds definitions by type and fetches records through them. Fetches by command and by number
 * both end in fetch(), where the definition's prototype builds the record. ItemRange repeats
 * fetches by command to walk a search, holding one record at a time. A definition made without a
 * database has none until finishInit() opens it, so that call must come before any fetch.
 */
#include "zebitems/model/item/item_def.h"

#include <QDir>

#include <utility>

#include "zebdb/database.h"
#include "zebitems/model/index/type_index.h"
#include "zebitems/model/item/definition_directory.h"
#include "zebitems/model/item/system_info.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/model/text/data_strings.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/module.h"

// search_ is set from ownSearch_, so ownSearch_ must stay declared before it. A search that is
// passed in is not owned and must outlive the range.
ItemRange::ItemRange(const ZEBItemDef& def, ZEBSearch* search)
    : def_(def),
      ownSearch_(search ? nullptr : def.defaultSearch()),
      search_(search ? search : ownSearch_.get()) {}

ItemRange::~ItemRange() = default;

ItemRange::Iterator ItemRange::begin() {
    current_ = def_.getItem(firstItem, nullptr, search_);
    return Iterator(*this);
}

ItemRange::Iterator& ItemRange::Iterator::operator++() {
    auto* dbSearch = dynamic_cast<ZEBDbSearch*>(range_->search_);
    // The flag is on for this step only; the caller's value is put back below, so the search
    // behaves as before outside the loop.
    const bool visitedOnce = dbSearch && std::exchange(dbSearch->visitsOnce, true);
    // The record just visited is the starting point, so the loop must stop at null: a further step
    // would have no current record and bring up the message in getItem().
    range_->current_ = range_->def_.getItem(nextItem, range_->current_.get(), range_->search_);
    if (dbSearch) dbSearch->visitsOnce = visitedOnce;
    return *this;
}

ZEBItemDef::ZEBItemDef(RecDefInfo info, ZEBDb* db, ZEBString dbFileName)
    : ZEBRecDef(std::move(info)), dbFileName_(std::move(dbFileName)), db_(db) {
    // The file name of a shared database replaces the argument, so dbFileName() agrees with db().
    if (db) dbFileName_ = db->fileName();
    dataStringFunction = MakeDataStringFromFirstFiveFields;
}

ZEBItemDef::~ZEBItemDef() = default;

ZEBItemDef* ZEBItemDef::find(RecType type) {
    // Definitions of built-in types do not come from records, so only the others can be out of
    // date here.
    if (!IsBuiltInType(type)) DropDefinitionsChangedElsewhere();
    ZEBRecDef* def = getItemDef(type);
    return def && !def->isSubDef() ? static_cast<ZEBItemDef*>(def) : nullptr;
}

RecType ZEBItemDef::getDefType(const ZEBString& name) {
    return FindTypeGivenName(name);
}

ResultCode ZEBItemDef::finishInit(int noIndexControl) {
    // True for a shared database, and also on a second call, which therefore does not open the
    // file again.
    if (db_) return ZEBRecDef::finishInit();

    ownDb_ = std::make_unique<ZEBVDb>(QDir(CurProgram->dataFolder).filePath(dbFileName_),
                                      CurProgram->multiUser ? OpenMode::shared : OpenMode::exclusive);
    db_ = ownDb_.get();
    if (const ResultCode result = ZEBRecDef::finishInit(); result != RC_OK) return result;
    // The definition itself is finished even if the file did not open. In that case the index is
    // left alone and the result of opening is returned.
    return db_->openResult() == RC_OK ? AddItemTypeIndex(*db_, noIndexControl) : db_->openResult();
}

void ZEBItemDef::setRecTypeField(FieldType type) {
    // Field 1 is taken here, which is why the fields of AItemDefItem start at 2.
    setField(1, {.type = type, .stored = false}, &ZEBVDbRec::recTypeField);
}

std::unique_ptr<ZEBItemSearch> ZEBItemDef::defaultSearch() const {
    return std::make_unique<ZEBItemSearch>(0, type());
}

RecPtr<ZEBItem> ZEBItemDef::getItem(ItemCmd cmd, const ZEBRec* current, ZEBSearch* search, Fetch how) const {
    constexpr std::int32_t commandBits = 0xff;
    // Only the low byte names the command: 0x105 is handled as 0x05.
    const auto request = ToDbRequest(static_cast<ItemCmd>(cmd & commandBits), how);
    // Only next and previous start from a record. For other commands current is ignored, and
    // fetch() gets null.
    const bool moves = request && (request->cmd == DB_NEXT || request->cmd == DB_PREV);
    if (!request || (moves && !current)) {
        ZEBMsg::userMsg("Illegal Cmd", MsgStyle::warning, module() ? module()->messageOwner() : nullptr);
        return nullptr;
    }
    // A search remembers where its walk stands, so callers cannot share one that the definition keeps.
    const auto ownSearch = search || request->cmd == DB_NEW ? nullptr : defaultSearch();
    return fetch(request->cmd, 0, moves ? current : nullptr, request->flags,
                 search ? search : ownSearch.get());
}

RecPtr<ZEBItem> ZEBItemDef::getItem(RecNum number, Fetch how) const {
    // No search is passed, so the record's type does not limit the result.
    return fetch(DB_BY_NUMBER, number, nullptr, ByNumberFlags(how), nullptr);
}

RecPtr<ZEBItem> ZEBItemDef::fetch(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                                  ZEBSearch* search) const {
    // The prototype makes every record through ZEBItem::constructRec(), so each is an item.
    auto rec = prototype().newRec(cmd, number, current, flags, search);
    // release() gives up the first holder's claim, so the record passes to the new RecPtr without
    // being freed.
    return RecPtr<ZEBItem>(static_cast<ZEBItem*>(rec.release()));
}

ZEBSubItemDef::ZEBSubItemDef(RecDefInfo info) : ZEBSubRecDef(std::move(info)) {
    dataStringFunction = MakeDataStringFromFirstFiveFields;
}

ZEBDb* ItemDb() {
    const ZEBItemDef* general = ZEBItemDef::find(anyType);
    return general ? general->db() : nullptr;
}
