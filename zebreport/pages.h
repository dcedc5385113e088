#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPixmap>
#include <QRectF>

#include <variant>
#include <vector>

#include "zebprog/core/text.h"
#include "zebprog/ui/printer.h"

// What a report comes to once it is laid out. Every length is in the printer's dots, with y growing downward.

inline constexpr double dotsPerPoint = dotsPerInch / 72.0;

/// One thing on paper.
struct Mark {
    /// A line of text that fits the rectangle's width, centred in its height.
    struct Line {
        ZEBString text;
        QFont font;
    };
    /// With no height, a rule.
    struct Frame {
        bool crossed = false;
    };

    template <class What>
    Mark(const QRectF& where, What thing) : rect(where), what(std::move(thing)) {}

    QRectF rect;
    std::variant<Line, Frame, QPixmap> what;
};

/// Marks that belong together, from a section to a page.
struct Band {
    std::vector<Mark> marks;
    double height = 0;

    /// Takes in the marks of `other`, whose top left corner comes to lie at `corner`.
    void place(Band other, QPointF corner);
    /// Puts `other` underneath.
    void append(Band other);
    /// Takes away the top, at most `room` high, without cutting through a line of text.
    Band takeTop(double room);
};

struct Document {
    ZEBString title;
    QPageLayout paper;
    /// Less than 1 when the pages were laid out larger than the paper.
    double scale = 1;
    std::vector<Band> pages;

    QSizeF paperSize() const { return paper.fullRect(QPageLayout::Point).size() * dotsPerPoint; }
    void paintPage(QPainter& painter, int page) const;
};
