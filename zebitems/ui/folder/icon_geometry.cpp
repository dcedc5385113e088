/*
 * Does the arithmetic for icons that lie freely: finding empty grid cells, choosing where an arrow
 * key leads and telling the first and last icon. It works on plain rectangles and knows nothing of
 * the view or its scrolling.
 */
#include "zebitems/ui/folder/icon_geometry.h"

#include <algorithm>
#include <limits>

namespace {

// Storing rounds positions, so neighbours may come back overlapping by a pixel or two.
constexpr QMargins roundingSlack(3, 3, 3, 3);

// An icon straight ahead wins over a nearer one that lies off to the side.
constexpr qint64 sidewaysCost = 4;

// The row decides before the column, so a cell one pixel higher comes first even if it lies far to
// the right.
bool ReadsBefore(const QRect& a, const QRect& b) {
    return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
}

}  // namespace

// At least one column is kept, since next() divides by the count. A width of 500 with cells 104
// wide gives (500 - 8) / 104 = 4.
FreeCells::FreeCells(QSize cell, int width, std::span<const QRect> placed)
    : cell_(cell), columns_(std::max(1, (width - ICON_MARGIN) / cell.width())), placed_(placed) {}

QPoint FreeCells::next() {
    while (true) {
        const QPoint corner(ICON_MARGIN + index_ % columns_ * cell_.width(),
                            ICON_MARGIN + index_ / columns_ * cell_.height());
        // The index only grows, so no cell is handed out twice and callers need not add earlier
        // results to `placed`. The loop ends because rows go on downwards past all placed icons.
        // With 4 columns, index 5 is column 1 of row 1.
        ++index_;
        const QRect cell = QRect(corner, cell_).marginsRemoved(roundingSlack);
        if (std::ranges::none_of(placed_, [&](const QRect& other) { return other.intersects(cell); })) {
            return corner;
        }
    }
}

int NearestCell(std::span<const QRect> cells, int from, QPoint direction) {
    int nearest = from;
    qint64 lowestCost = std::numeric_limits<qint64>::max();
    for (int i = 0; i < std::ssize(cells); ++i) {
        const QPoint way = cells[i].topLeft() - cells[from].topLeft();
        const int ahead = QPoint::dotProduct(way, direction);
        // Going right, a cell 100 ahead and 30 aside costs 100 + 4 * 30 = 220 and loses to one 200
        // straight ahead.
        const qint64 cost = ahead + sidewaysCost * (way.manhattanLength() - ahead);
        if (ahead > roundingSlack.left() && cost < lowestCost) {
            lowestCost = cost;
            nearest = i;
        }
    }
    return nearest;
}

int FirstCell(std::span<const QRect> cells) {
    // Needs at least one cell, as the result would otherwise be an index that does not exist.
    return static_cast<int>(std::ranges::min_element(cells, ReadsBefore) - cells.begin());
}

int LastCell(std::span<const QRect> cells) {
    return static_cast<int>(std::ranges::max_element(cells, ReadsBefore) - cells.begin());
}
