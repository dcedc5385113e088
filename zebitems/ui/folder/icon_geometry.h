#pragma once

#include <QRect>

#include <span>

/// The gap between a window's edge and arranged icons. It keeps them off (0, 0), which means "no place".
inline constexpr int ICON_MARGIN = 8;

/// Hands out, row by row, the cells of a grid that no placed icon covers.
class FreeCells {
public:
    /// `placed` must outlive it.
    FreeCells(QSize cell, int width, std::span<const QRect> placed);

    QPoint next();

private:
    QSize cell_;
    int columns_;
    std::span<const QRect> placed_;
    int index_ = 0;
};

/// The cell that an arrow key reaches from cell `from`; `from` itself when none lies that way. `direction` is
/// one step along an axis.
int NearestCell(std::span<const QRect> cells, int from, QPoint direction);

/// The first or last cell as a page is read.
int FirstCell(std::span<const QRect> cells);
int LastCell(std::span<const QRect> cells);
