/*
 * Holds laid-out marks in bands, which can be joined, moved and split at a page's end, and paints
 * a finished page. A mark's rectangle is relative to its band, so placing or splitting a band has
 * to shift the marks along with it.
 */
#include "zebreport/pages.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr double ruleWidth = 0.6 * dotsPerPoint;

void Paint(QPainter& painter, const QRectF& rect, const Mark::Line& line) {
    painter.setFont(line.font);
    const QFontMetricsF metrics(line.font);
    // drawText takes the baseline. With an ascent of 30 and a descent of 10 it lies 10 below the
    // centre, so the text reaches 20 to either side.
    painter.drawText(QPointF(rect.left(), rect.center().y() + (metrics.ascent() - metrics.descent()) / 2),
                     line.text);
}

void Paint(QPainter& painter, const QRectF& rect, const Mark::Frame& frame) {
    painter.drawRect(rect);
    if (!frame.crossed) return;
    painter.drawLine(rect.topLeft(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.topRight());
}

void Paint(QPainter& painter, const QRectF& rect, const QPixmap& picture) {
    const QSizeF size = QSizeF(picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRectF(rect.topLeft(), size), picture, picture.rect());
}

}  // namespace

void Band::place(Band other, QPointF corner) {
    for (Mark& mark : other.marks) {
        mark.rect.translate(corner);
        marks.push_back(std::move(mark));
    }
    // Marks placed side by side or over each other do not add up; the lowest edge counts.
    height = std::max(height, corner.y() + other.height);
}

void Band::append(Band other) {
    place(std::move(other), {0, height});
}

Band Band::takeTop(double room) {
    if (height <= room) return std::exchange(*this, {});

    // The cut moves up to the top of the highest line that would cross `room`. With room 100 and a
    // line from 80 to 120, it is 80. It stays above 0 when `room` does, so repeated calls make
    // progress.
    double cut = room;
    for (const Mark& mark : marks) {
        // A line that begins at the very top would fit no later page either.
        const bool isLine = std::holds_alternative<Mark::Line>(mark.what);
        if (isLine && mark.rect.top() > 0 && mark.rect.bottom() > room) cut = std::min(cut, mark.rect.top());
    }
    Band top{.height = cut};
    Band rest{.height = height - cut};
    for (Mark& mark : marks) {
        const bool stays = mark.rect.top() >= cut;
        if (stays) {
            mark.rect.translate(0, -cut);
        } else {
            // The limit is `room`, not the cut: a line from 70 to 90 beside the one that forced a
            // cut at 80 still stays whole.
            mark.rect.setBottom(std::min(mark.rect.bottom(), room));
        }
        (stays ? rest : top).marks.push_back(std::move(mark));
    }
    *this = rest.marks.empty() ? Band() : std::move(rest);
    return top;
}

void Document::paintPage(QPainter& painter, int page) const {
    painter.save();
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, ruleWidth));
    for (const Mark& mark : pages.at(page).marks) {
        std::visit([&](const auto& what) { Paint(painter, mark.rect, what); }, mark.what);
    }
    painter.restore();
}
