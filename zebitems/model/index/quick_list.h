#pragma once

#include <QByteArray>

#include <optional>

#include "zebprog/core/numbers.h"
#include "zebprog/core/result.h"

// A quick list is a text with a line for each record of a type, so that a list of them can be shown without
// loading any. Any thread may load one.

/// The whole text of the first quick list of `type`, brought up to date. RC_END when the type has none.
[[nodiscard]] ResultCode LoadQuickList(RecType type, QByteArray& text);
/// The same for the index with that number; RC_END when it is no quick list.
[[nodiscard]] ResultCode LoadQuickListGivenIndexNum(int indexNum, QByteArray& text);

struct QuickListLine {
    RecNum recNum = 0;
    /// UTF-8, within the reader's text.
    QByteArrayView bytes;

    ZEBString text() const { return ZEBString::fromUtf8(bytes); }
};

/// Reads the lines after the header: `while (const auto line = reader.next())`.
class QuickListReader {
public:
    explicit QuickListReader(QByteArray text);

    /// Nothing at an empty line or the end of the text.
    std::optional<QuickListLine> next();

private:
    QByteArray text_;
    qsizetype position_;
};
