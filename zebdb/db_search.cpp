/*
 * Ties a search to its walk: placing hands the record to Walk::place(), and planWalk() says which
 * index the walk follows.
 */
#include "zebdb/db_search.h"

#include "zebdb/database.h"
#include "zebdb/storage/db_error.h"
#include "zebdb/walk/walk.h"
#include "zebprog/core/messages.h"

// Defined here because destroying walk_ needs the complete Walk type, which the header only
// declares.
ZEBDbSearch::ZEBDbSearch() = default;
ZEBDbSearch::~ZEBDbSearch() = default;

ZEBDbSearch::ZEBDbSearch(const ZEBDbSearch& other)
    : ZEBSearch(other), indexNum(other.indexNum), recNumList(other.recNumList) {}

ResultCode ZEBDbSearch::setCurIndexEntryFromRec(const ZEBRec& rec) {
    const auto* dbRec = dynamic_cast<const ZEBVDbRec*>(&rec);
    if (!dbRec || !dbRec->db() || dbRec->db()->openResult() != RC_OK) return RC_REFUSED;
    ZEBDb& db = *dbRec->db();
    const DeferMessages deferMessages;
    bool placed = false;
    const ResultCode result = Attempt(DbAction::read, db.fileName(), [&] {
        placed = Walk::place({.db = db, .maker = rec, .current = &rec, .search = this});
    });
    // A read that worked but found no place becomes RC_REFUSED; a failed read keeps its own code.
    return result != RC_OK || placed ? result : RC_REFUSED;
}

WalkPlan ZEBDbSearch::planWalk(ZEBDb& db) const {
    const IndexTagPtr tag = db.indexes().at(indexNum);
    return tag ? WalkPlan{.ranges = {{tag}}} : WalkPlan{};
}

void ZEBDbSearch::forgetWalk() {
    walk_.reset();
}
