/*
 * Reads, extends and filters the text of a quick list. The reader goes through it with one
 * position that starts after the header, and the filter uses that position to copy the lines it
 * keeps byte for byte, line feed included.
 */
#include "zebdb/quick_list_text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr qsizetype numberColumns = 10;

}  // namespace

QuickListReader::QuickListReader(QByteArray text)
    : text_(std::move(text)), position_(std::min(quickListHeader.size(), text_.size())) {}

std::optional<QuickListLine> QuickListReader::next() {
    const qsizetype lineFeed = text_.indexOf('\n', position_);
    const qsizetype end = lineFeed < 0 ? text_.size() : lineFeed;
    // The position does not move here, so every later call gives nothing as well.
    if (end == position_) return std::nullopt;
    const QByteArrayView whole(text_.constData() + position_, end - position_);
    position_ = std::min(end + 1, text_.size());

    const qsizetype textStart = std::min(numberColumns, whole.size());
    QuickListLine line{.bytes = whole.sliced(textStart)};
    // Parsing stops at the padding, so 42 followed by eight blanks gives 42. Without leading
    // digits the number stays 0.
    std::from_chars(whole.data(), whole.data() + textStart, line.recNum);
    return line;
}

void AppendQuickListLine(QByteArray& text, RecNum number, ZEBString lineText) {
    text += QByteArray::number(number).leftJustified(numberColumns);
    // The pair must be replaced first, or it would become two blanks. A break left in the text
    // would make the reader see two lines.
    text += lineText.replace(QLatin1String("\r\n"), QLatin1String(" "))
                .replace('\r', ' ')
                .replace('\n', ' ')
                .toUtf8();
    text += '\n';
}

QByteArray WithoutQuickListLines(const QByteArray& text, const std::unordered_set<RecNum>& numbers) {
    QByteArray kept = quickListHeader.toByteArray();
    kept.reserve(text.size());
    QuickListReader reader(text);
    for (qsizetype start = reader.position(); const auto line = reader.next(); start = reader.position()) {
        if (!numbers.contains(line->recNum)) kept.append(text.constData() + start, reader.position() - start);
    }
    return kept;
}
