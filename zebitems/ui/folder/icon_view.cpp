/*
 * Shows freely placed icons and handles their scrolling, selection, keys and opening. Positions
 * are kept in content coordinates; the scroll offset is subtracted to draw or hit-test and added
 * to turn a mouse point into a position. An icon added at (0, 0) has no place until arrangeIcons
 * gives it one, so arranging must follow adding. A new width takes back the places that the view
 * chose and arranges again. IconDelegate supplies the cell size and the used part of a cell, which
 * also bounds clicks and the scroll range.
 */
#include "zebitems/ui/folder/icon_view.h"

#include <QPainter>
#include <QScrollBar>
#include <QtEvents>

#include <algorithm>
#include <cmath>
#include <utility>

#include "zebitems/ui/folder/icon_geometry.h"

namespace {

/// No icon lies beyond this, whatever a damaged or mistyped position says.
constexpr int farthestPosition = 100'000;

// The lower bound is 1 and not 0, so that no real position can turn into (0, 0), the mark of a
// missing place. For example, (-5, 40) becomes (1, 40).
QPoint WithinReach(QPoint position) {
    return {std::clamp(position.x(), 1, farthestPosition), std::clamp(position.y(), 1, farthestPosition)};
}

void Reveal(QScrollBar& bar, int start, int end, int room) {
    if (start < 0) {
        bar.setValue(bar.value() + start - ICON_MARGIN);
    } else if (end >= room) {
        // The smaller shift wins, so a cell larger than the room shows its start. With a room of
        // 50, a cell from 20 to 119 scrolls by 20 and not by 70.
        bar.setValue(bar.value() + std::min(start, end - room + 1));
    }
}

void SetExtent(QScrollBar& bar, int extent, int room, int cell) {
    bar.setRange(0, std::max(0, extent - room));
    bar.setPageStep(room);
    bar.setSingleStep(cell / 4);
}

}  // namespace

IconView::IconView(QWidget* parent) : QAbstractItemView(parent) {
    setModel(&items_);
    setItemDelegate(&delegate_);
    setSelectionMode(SingleSelection);
    // Neither clicks nor keys start an edit by themselves; it has to be asked for with edit().
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setFrameShape(NoFrame);
    // Makes Qt send the hover events that viewportEvent turns into a highlight.
    viewport()->setAttribute(Qt::WA_Hover);
}

IconItem* IconView::findItem(std::uint32_t key) const {
    for (int row = 0; row < count(); ++row) {
        if (item(row)->key == key) return item(row);
    }
    return nullptr;
}

IconItem* IconView::selectedItem() const {
    // Without a selection, value(0) is an invalid index with row -1, for which item() gives null.
    return item(selectedIndexes().value(0).row());
}

IconItem* IconView::addItem(std::uint32_t key, QPoint position) {
    auto* icon = new IconItem;
    icon->key = key;
    // A missing position is kept as it is, since clamping it would hide from arrangeIcons that the
    // icon needs a place.
    icon->position = position.isNull() ? position : WithinReach(position);
    items_.appendRow(icon);
    return icon;
}

void IconView::moveItem(IconItem& icon, QPoint position) {
    icon.position = WithinReach(position);
    // From now on the place is the user's, and a change of width leaves it alone.
    icon.arranged = false;
    arrangeIcons();
}

void IconView::arrangeIcons() {
    std::vector<QRect> placed = cells();
    // Icons without a place would all seem to lie at (0, 0) and block the first free cell.
    std::erase_if(placed, [](const QRect& cell) { return cell.topLeft().isNull(); });
    // Room for the scroll bar is always left, or its coming and going would change the rows that brought it.
    FreeCells free(cellSize(), width() - verticalScrollBar()->sizeHint().width(), placed);
    for (int row = 0; row < count(); ++row) {
        if (!item(row)->position.isNull()) continue;
        item(row)->position = free.next();
        item(row)->arranged = true;
    }
    updateGeometries();
    viewport()->update();
}

std::vector<QRect> IconView::cells() const {
    const QSize size = cellSize();
    std::vector<QRect> all;
    for (int row = 0; row < count(); ++row) all.emplace_back(item(row)->position, size);
    return all;
}

QPoint IconView::positionUnder(QPoint point) const {
    // Subtracts the picture's centre within its cell. In a cell of 104 by 108 that centre is (51,
    // 27), so the point (200, 100) with the view scrolled down by 50 gives (149, 123).
    return WithinReach(point + scrollOffset() - IconDelegate::pictureRect({{}, cellSize()}).center());
}

void IconView::setDropTarget(const IconItem* icon) {
    highlight(dropTarget_, icon ? icon->index() : QModelIndex());
}

void IconView::highlight(QPersistentModelIndex& mark, const QModelIndex& index) {
    if (mark == index) return;
    // Both the old and the new icon need repainting, so the update is asked for before and after
    // the mark changes.
    update(mark);
    mark = index;
    update(mark);
}

QSize IconView::sizeHint() const {
    // Aims at about twice as many columns as rows. Ten icons give the root of 20, rounded up to 5
    // columns, and 10 / 5 + 1 = 3 rows.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(2.0 * count()))), 4, 7);
    const int rows = std::clamp(count() / columns + 1, 2, 5);  // Always with room for one more.
    return {columns * cellSize().width() + ICON_MARGIN + verticalScrollBar()->sizeHint().width(),
            rows * cellSize().height() + 2 * ICON_MARGIN};
}

QRect IconView::visualRect(const QModelIndex& index) const {
    const IconItem* icon = item(index.row());
    return icon ? QRect(icon->position - scrollOffset(), cellSize()) : QRect();
}

QModelIndex IconView::indexAt(const QPoint& point) const {
    // Later icons are drawn over earlier ones.
    for (int row = count() - 1; row >= 0; --row) {
        const QRect cell = visualRect(item(row)->index());
        // The cell is tested first because it is cheap; usedRect has to wrap the label. A click
        // below a short label misses this icon and can reach one underneath.
        if (cell.contains(point) && IconDelegate::usedRect(cell, item(row)->text(), font()).contains(point)) {
            return item(row)->index();
        }
    }
    return {};
}

void IconView::scrollTo(const QModelIndex& index, ScrollHint) {
    const QRect cell = visualRect(index);
    if (cell.isNull()) return;
    Reveal(*horizontalScrollBar(), cell.left(), cell.right(), viewport()->width());
    Reveal(*verticalScrollBar(), cell.top(), cell.bottom(), viewport()->height());
}

QModelIndex IconView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    if (count() == 0) return {};
    const std::vector<QRect> all = cells();
    int row = currentIndex().row();
    // With no current icon the first one is taken. A current icon that is not selected is returned
    // itself, so the first key press selects it instead of moving on.
    if (row < 0 || !selectedItem()) return item(row < 0 ? FirstCell(all) : row)->index();

    const auto step = [&](QPoint direction, int times = 1) {
        while (times-- > 0) row = NearestCell(all, row, direction);
    };
    // Page keys repeat the single step. NearestCell returns its starting cell at the edge, so
    // surplus steps do nothing.
    const int rowsPerPage = std::max(1, viewport()->height() / cellSize().height());
    switch (action) {
        case MoveLeft: step({-1, 0}); break;
        case MoveRight: step({1, 0}); break;
        case MoveUp: step({0, -1}); break;
        case MoveDown: step({0, 1}); break;
        case MovePageUp: step({0, -1}, rowsPerPage); break;
        case MovePageDown: step({0, 1}, rowsPerPage); break;
        case MoveHome: row = FirstCell(all); break;
        case MoveEnd: row = LastCell(all); break;
        case MoveNext: row = (row + 1) % count(); break;
        // Adding the count keeps the dividend from going negative: from row 0 of 5 it gives 4 % 5
        // = 4.
        case MovePrevious: row = (row + count() - 1) % count(); break;
    }
    return item(row)->index();
}

int IconView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int IconView::verticalOffset() const {
    return verticalScrollBar()->value();
}

// Icons may overlap, so the current one is selected in place of whatever lies in the rectangle.
void IconView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const bool onCurrent = visualRect(currentIndex()).intersects(rect.normalized());
    // An invalid index selects nothing, but a command that clears still clears, so a click beside
    // the icons removes the selection.
    selectionModel()->select(onCurrent ? currentIndex() : QModelIndex(), command);
}

QRegion IconView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QModelIndex& index : selection.indexes()) region += visualRect(index);
    return region;
}

void IconView::updateGeometries() {
    QRect extent;
    // cells() follows the order of the rows, so counting along finds each cell's label. The
    // rectangles are free of the scroll offset, and scrolling does not alter the range.
    for (int row = 0; const QRect& cell : cells()) {
        extent |= IconDelegate::usedRect(cell, item(row++)->text(), font());
    }
    SetExtent(*horizontalScrollBar(), extent.right(), viewport()->width(), cellSize().width());
    SetExtent(*verticalScrollBar(), extent.bottom(), viewport()->height(), cellSize().height());
    QAbstractItemView::updateGeometries();
}

bool IconView::viewportEvent(QEvent* event) {
    if (const auto* hover = dynamic_cast<QHoverEvent*>(event)) {
        const bool left = event->type() == QEvent::HoverLeave;
        highlight(hovered_, left ? QModelIndex() : indexAt(hover->position().toPoint()));
    }
    return QAbstractItemView::viewportEvent(event);
}

void IconView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = 0; row < count(); ++row) {
        const QModelIndex index = item(row)->index();
        option.rect = visualRect(index);
        if (!option.rect.intersects(event->rect())) continue;
        const bool selected = selectionModel()->isSelected(index);
        // An icon that would take the drop looks selected, but gets no focus outline unless it
        // really is.
        option.state.setFlag(QStyle::State_Selected, selected || dropTarget_ == index);
        option.state.setFlag(QStyle::State_HasFocus, selected && hasFocus());
        option.state.setFlag(QStyle::State_MouseOver, hovered_ == index);
        delegate_.paint(&painter, option, index);
    }
}

void IconView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    // Stores the new width and compares the old one, so a change of height alone moves nothing.
    if (std::exchange(arrangedWidth_, width()) == width()) return;
    // All these places are cleared before any is given out again, or icons still to come would
    // block the cells with their old positions.
    for (int row = 0; row < count(); ++row) {
        if (item(row)->arranged) item(row)->position = {};
    }
    arrangeIcons();
}

void IconView::keyPressEvent(QKeyEvent* event) {
    // Enter is kept from the base class. It opens the selected icon, and does nothing while a
    // label is being edited.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter) {
        QAbstractItemView::keyPressEvent(event);
        // An arrow key that finds no other icon still selects the current one.
        const bool isArrow = event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown;
        if (isArrow && !selectedItem()) setCurrentIndex(currentIndex());
    } else if (state() != EditingState && selectedItem() && onOpen) {
        onOpen();
    }
}

void IconView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) return;
    // onOpen carries no argument, so the icon must be selected before the call.
    setCurrentIndex(index);
    if (onOpen) onOpen();
}
