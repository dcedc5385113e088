#pragma once

#include <QByteArray>

#include "zebdb/quick_list_text.h"
#include "zebprog/core/result.h"

// A quick list is a text with a line for each record of a type, so that a list of them can be shown without
// loading any. Any thread may load one, and a QuickListReader reads it.

/// The whole text of the first quick list of `type`, brought up to date. RC_END when the type has none; any
/// other failure has been explained to the user.
[[nodiscard]] ResultCode LoadQuickList(RecType type, QByteArray& text);
/// The same for the index with that number; RC_END when it is no quick list.
[[nodiscard]] ResultCode LoadQuickListGivenIndexNum(int indexNum, QByteArray& text);
