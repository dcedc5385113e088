#pragma once

#include "zebprog/core/rec.h"

// A record recurs by its special fields for frequency, completion and date. Once it is completed, it is
// rolled over: due again, one period later.

bool IsCompletedRecurringRec(const ZEBRec& rec);

/// Rolls `rec` over and saves it. When that fails, it keeps the values that it had.
[[nodiscard]] ResultCode RollOver(ZEBRec& rec);
