#pragma once

#include <QByteArray>

#include <optional>
#include <unordered_set>

#include "zebprog/core/numbers.h"

// The text of a quick list: the header, then for each record its number left-justified in ten columns, its
// text and a line feed.

inline constexpr QByteArrayView quickListHeader = "QuickList\n";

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
    /// Where the next line starts.
    qsizetype position() const { return position_; }

private:
    QByteArray text_;
    qsizetype position_;
};

/// A line break in `lineText` becomes a blank.
void AppendQuickListLine(QByteArray& text, RecNum number, ZEBString lineText);
QByteArray WithoutQuickListLines(const QByteArray& text, const std::unordered_set<RecNum>& numbers);
