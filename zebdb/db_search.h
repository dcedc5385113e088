#pragma once

#include <vector>

#include "zebprog/core/search.h"

/// A search over a database, which also remembers where its walk stands.
class ZEBDbSearch : public ZEBSearch {
public:
    /// The index to walk, from 1, or 0 for record-number order.
    int indexNum = 0;
    /// With SEARCH_REC_NUM_LIST: the records to walk, in this order. It may grow during a walk.
    std::vector<RecNum> recNumList;

    virtual bool usesIndex() const { return indexNum > 0; }
    /// Places the walk on `rec`, which need not pass the search.
    virtual ResultCode setCurIndexEntryFromRec(const ZEBRec& rec);
};
