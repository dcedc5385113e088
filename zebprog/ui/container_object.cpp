/*
 * Stores a row's column texts as one joined string, with the start and length of each piece, and
 * links rows to their parents.
 */
#include "zebprog/ui/container_object.h"

#include <algorithm>

namespace {

constexpr QStringView separator = u", ";
/// More than a row can show, and little enough for every column to start within 16 bits.
constexpr qsizetype longestColumnText = 4000;

}  // namespace

// "Ada", "" and "Rome" become "Ada, , Rome", with pieces at 0, 5 and 7. Texts beyond maxColumns
// are dropped.
void ZEBContainerObject::setColumnTexts(std::span<const ZEBString> columns) {
    columns = columns.first(std::min(columns.size(), maxColumns));
    qsizetype size = 0;
    for (const ZEBString& column : columns)
        size += std::min(column.size(), longestColumnText) + separator.size();
    text.clear();
    text.reserve(size);
    // Columns that get no text this time must read as empty.
    columns_ = {};

    for (auto piece = columns_.begin(); const ZEBString& column : columns) {
        if (!text.isEmpty()) text += separator;
        const qsizetype start = text.size();
        text += column.size() > longestColumnText ? LeftChars(column, longestColumnText) : column;
        *piece++ = {static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(text.size() - start)};
    }
    while (!text.isEmpty() && separator.contains(text.back())) text.chop(1);
}

// A column outside 0 to maxColumns - 1 throws std::out_of_range.
ZEBString ZEBContainerObject::textInColumn(int column) const {
    const Piece piece = columns_.at(column);
    return text.mid(piece.start, piece.length);
}

void ZEBContainerObject::addChild(std::unique_ptr<ZEBContainerObject> child) {
    child->parent_ = this;
    // Taken before the push, when the size is still the new child's place.
    child->row_ = static_cast<int>(children_.size());
    children_.push_back(std::move(child));
}
