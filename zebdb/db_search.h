#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "zebdb/index_tag.h"
#include "zebprog/core/search.h"

class Walk;
class ZEBDb;

/// A stretch of one index.
struct IndexRange {
    IndexTagPtr tag;
    KeyRange keys;
};

/// How to reach every record that can pass a search.
struct WalkPlan {
    /// Walked together in key order, so their keys must be of one kind. A record in several is given once.
    /// With none, or one that cannot be used, every record is looked at in number order.
    std::vector<IndexRange> ranges;
    /// When set, answers false for stored bytes that cannot be those of a record that passes. It must not
    /// use the database.
    std::function<bool(RecType type, QByteArrayView packed)> mayPass;
};

/// A search over a database, which also remembers where its walk stands.
class ZEBDbSearch : public ZEBSearch {
public:
    ZEBDbSearch();
    ~ZEBDbSearch() override;
    ZEBDbSearch& operator=(const ZEBDbSearch&) = delete;

    /// The index to walk, from 1, or 0 for record-number order.
    int indexNum = 0;
    /// With SEARCH_REC_NUM_LIST: the records to walk, in this order. It may grow during a walk.
    std::vector<RecNum> recNumList;
    /// For loops. When the record just given is saved with another key, the walk goes on from where that
    /// record stood and does not give it again. Otherwise the walk follows the record to its new place.
    bool visitsOnce = false;

    virtual bool usesIndex() const { return indexNum > 0; }
    /// Places the walk on `rec`, which need not pass the search. RC_REFUSED when no index of the walk has a
    /// place for it; the next move then starts from the end.
    virtual ResultCode setCurIndexEntryFromRec(const ZEBRec& rec);

    /// Asked whenever a walk starts, is placed, or finds the database changed.
    virtual WalkPlan planWalk(ZEBDb& db) const;

protected:
    /// The copy has a walk of its own.
    ZEBDbSearch(const ZEBDbSearch& other);
    /// To be called when the plan would come out differently.
    void forgetWalk();

private:
    friend class Walk;

    std::unique_ptr<Walk> walk_;
};
