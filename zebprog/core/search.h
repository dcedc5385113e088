#pragma once

#include <cstdint>
#include <functional>

#include "zebprog/core/numbers.h"
#include "zebprog/core/result.h"

class ZEBRec;

enum SearchOption : std::uint32_t {
    SEARCH_SKIP_HIDDEN = 0x1,      ///< Records with STATUS_HIDDEN do not pass.
    SEARCH_REC_NUM_LIST = 0x8000,  ///< Only the records of a database search's number list are walked.
};

/// Decides which records a walk stops at. One thread uses a search at a time.
class ZEBSearch {
public:
    virtual ~ZEBSearch() = default;

    /// RC_OK when the record passes, else RC_NO_MATCH.
    virtual ResultCode compareToRec(const ZEBRec& rec) const;

    std::uint32_t options = 0;
    /// When not 0, the only record that the search yields.
    RecNum onlyRecNum = 0;
    /// When set, a walk asks it after each record that does not pass, and ends with no record on true.
    std::function<bool()> shouldGiveUp;
};
