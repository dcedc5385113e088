#pragma once

#include <QAbstractItemView>
#include <QStandardItemModel>

#include <cstdint>
#include <functional>
#include <vector>

#include "zebitems/ui/folder/icon_delegate.h"

/// One icon of an IconView.
struct IconItem : QStandardItem {
    /// Tells the view's owner which of its things this is.
    std::uint32_t key = 0;
    /// The top left corner of its cell; (0, 0) until it has a place.
    QPoint position;
    /// The view chose the place, and chooses again when its width changes.
    bool arranged = false;
};

/// Icons that lie wherever they are put, of which one at a time is selected.
class IconView : public QAbstractItemView {
public:
    explicit IconView(QWidget* parent);

    int count() const { return items_.rowCount(); }
    /// Rows count from 0. Null when there is none.
    IconItem* item(int row) const { return static_cast<IconItem*>(items_.item(row)); }
    IconItem* findItem(std::uint32_t key) const;
    IconItem* itemAt(QPoint point) const { return item(indexAt(point).row()); }
    IconItem* selectedItem() const;

    IconItem* addItem(std::uint32_t key, QPoint position);
    void removeItem(const IconItem& icon) { items_.removeRow(icon.row()); }
    void moveItem(IconItem& icon, QPoint position);
    /// Gives each icon without a place the first free one, row by row.
    void arrangeIcons();

    /// The position that puts an icon's picture under a point of the viewport.
    QPoint positionUnder(QPoint point) const;
    /// Marks the icon that would take a drop; null marks none.
    void setDropTarget(const IconItem* icon);

    /// Told when the user opens the selected icon, with a double click or Enter.
    std::function<void()> onOpen;

    QSize sizeHint() const override;
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    IconDelegate& delegate() { return delegate_; }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;

    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize cellSize() const { return IconDelegate::cellSize(font()); }
    QPoint scrollOffset() const { return {horizontalOffset(), verticalOffset()}; }
    std::vector<QRect> cells() const;
    void highlight(QPersistentModelIndex& mark, const QModelIndex& index);

    QStandardItemModel items_;
    IconDelegate delegate_;
    QPersistentModelIndex hovered_;
    QPersistentModelIndex dropTarget_;
    int arrangedWidth_ = 0;
};
