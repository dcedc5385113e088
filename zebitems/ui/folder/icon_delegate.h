#pragma once

#include <QStyledItemDelegate>

#include <functional>

/// Draws an icon as a picture over a wrapped label, and edits the label in place.
class IconDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// The room that every icon takes.
    static QSize cellSize(const QFont& font);
    static QRect pictureRect(const QRect& cell);
    /// The part of the cell that the icon covers with this label.
    static QRect usedRect(const QRect& cell, const QString& text, const QFont& font);

    /// Told when the user has changed a label. The model is left to it.
    std::function<void(const QModelIndex& index, const QString& text)> onRename;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override;
};
