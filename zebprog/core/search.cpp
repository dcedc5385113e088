#include "zebprog/core/search.h"

#include "zebprog/core/rec.h"

ResultCode ZEBSearch::compareToRec(const ZEBRec& rec) const {
    if (onlyRecNum != 0 && rec.recNum != onlyRecNum) return RC_NO_MATCH;
    if ((options & SEARCH_SKIP_HIDDEN) && (rec.status & STATUS_HIDDEN)) return RC_NO_MATCH;
    return RC_OK;
}
