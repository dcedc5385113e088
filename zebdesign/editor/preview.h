#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "zebdesign/editor/design.h"

/// A picture of the form as it will look, or of the report's layout. Nothing in it can be run or typed into.
class Preview : public QWidget {
public:
    /// `clicked` is given a point from the form's top left corner.
    explicit Preview(std::function<void(QPoint)> clicked) : clicked_(std::move(clicked)) {}

    void showDesign(const Design& design);
    /// Frames that rectangle; an empty one frames nothing.
    void highlight(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(QPoint)> clicked_;
    QPixmap picture_;
    QRect highlighted_;
};
