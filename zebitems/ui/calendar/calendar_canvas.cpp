/*
 * Paints a month as a grid and turns mouse positions into dates. The layout follows from the
 * current date, the widget's size and its font. Cells, column headings, the highlight and the hit
 * test all take their rectangles from `dayRect`, so what is drawn and what is clicked agree. The
 * setters store their value and ask for a repaint, which draws the header, then the days, then the
 * highlight on top. Clicks leave through the two callbacks, and it is up to their owner to change
 * the date.
 */
#include "zebitems/ui/calendar/calendar_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "zebprog/core/messages.h"
#include "zebprog/ui/window_id.h"

namespace {

constexpr int daysPerWeek = 7;
constexpr int mostWeeks = 6;
constexpr const char* weekdayNames[daysPerWeek] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr int cellInset = 4;
constexpr int linePitch = 13;
constexpr int textPointSize = 8;
constexpr int highlightWidth = 3;
constexpr int headerRuleHeight = 2;

// The sheet is white whatever the desktop's colours are, so all that is drawn on it has a fixed colour too.
constexpr QColor headerRuleColor(0x30, 0x4a, 0x7a);
constexpr QColor dayNumberColor = headerRuleColor;
constexpr QColor gridColor(0xd0, 0xd0, 0xd0);
constexpr QColor otherMonthColor(0xf2, 0xf2, 0xf2);

/// Gives the painter back its pen, font and clip, however the drawing ends.
class KeptPainterState {
public:
    explicit KeptPainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    KeptPainterState(const KeptPainterState&) = delete;
    KeptPainterState& operator=(const KeptPainterState&) = delete;
    ~KeptPainterState() { painter_.restore(); }

private:
    QPainter& painter_;
};

}  // namespace

ZEBCalendarCanvas::ZEBCalendarCanvas(QWidget* parent) : QWidget(parent) {
    SetWindowId(this, canvasId);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background of an opaque widget, so `paintEvent` has to fill the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZEBCalendarCanvas::setCurrentDate(ZEBDate date) {
    current_ = date;
    update();
}

void ZEBCalendarCanvas::setDayTexts(std::vector<QStringList> texts) {
    dayTexts_ = std::move(texts);
    update();
}

int ZEBCalendarCanvas::firstCellDay() const {
    // `dayOfWeek` counts from 1 for Sunday. A month that starts on a Wednesday gives 2 - 4 = -2,
    // so the cells -2, -1 and 0 come before the 1st.
    return 2 - ZEBDate(1, current_.month(), current_.year()).dayOfWeek();
}

int ZEBCalendarCanvas::numDays() const {
    return ZEBDate::daysInMonth(current_.month(), current_.year());
}

int ZEBCalendarCanvas::weekCount() const {
    // 31 days from a Saturday start at cell day -5: (31 + 5) / 7 + 1 = 6 weeks. 28 days from a
    // Sunday give (28 - 1) / 7 + 1 = 4.
    return (numDays() - firstCellDay()) / daysPerWeek + 1;
}

int ZEBCalendarCanvas::headerHeight() const {
    return fontMetrics().height() + cellInset + headerRuleHeight;
}

QRect ZEBCalendarCanvas::dayRect(int day) const {
    const int cell = day - firstCellDay();
    // Multiplying before dividing spreads the leftover pixels and leaves no gaps: a width of 100
    // puts the column edges at 0, 14, 28, 42, 57, 71, 85 and 100.
    const auto corner = [this](int column, int row) {
        return QPoint(width() * column / daysPerWeek,
                      headerHeight() + (height() - headerHeight()) * row / weekCount());
    };
    const int column = cell % daysPerWeek;
    const int row = cell / daysPerWeek;
    // A QRect built from two points includes its second one, so it stops a pixel short of the next
    // cell's corner.
    return {corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)};
}

ZEBDate ZEBCalendarCanvas::dateAtPoint(QPoint point) const {
    for (int cell = 0; cell < weekCount() * daysPerWeek; ++cell) {
        const int day = firstCellDay() + cell;
        if (!dayRect(day).contains(point)) continue;
        ZEBDate date = current_;
        // Counting from the current day also reaches the neighbouring months: with the 15th
        // current, cell day -2 is 17 days back.
        date.addDays(day - current_.day());
        return date;
    }
    return current_;
}

QSize ZEBCalendarCanvas::minimumSizeHint() const {
    const QSize cell = fontMetrics().size(0, "Wed") + QSize(2 * cellInset, 2 * cellInset);
    // Room for six weeks whatever the month, so that turning the month does not change the minimum
    // size.
    return {cell.width() * daysPerWeek, headerHeight() + cell.height() * mostWeeks};
}

void ZEBCalendarCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawHeader(painter);
    try {
        drawDays(painter);
        // Reached when all cells were drawn, so that a later failure is told again. A failure
        // leaves the remaining cells blank, but the highlight is still drawn.
        isToldOfDrawingFailure_ = false;
    } catch (const std::exception&) {
        tellOfDrawingFailure();
    }
    drawDayHighlight(painter);
}

void ZEBCalendarCanvas::tellOfDrawingFailure() {
    // Each paint would fail again, and a message box over the canvas brings another paint.
    if (std::exchange(isToldOfDrawingFailure_, true)) return;
    // A message box must not open while the canvas is being painted.
    QTimer::singleShot(0, this, [] {
        ZEBMsg::userMsg(
            "An exception occurred while drawing the calendar days.  "
            "Please exit the calendar window then try again.",
            MsgStyle::notice);
    });
}

void ZEBCalendarCanvas::drawDays(QPainter& painter) const {
    for (int cell = 0; cell < weekCount() * daysPerWeek; ++cell) {
        const int day = firstCellDay() + cell;
        const QRect box = dayRect(day);
        if (day >= 1 && day <= numDays()) {
            drawDay(painter, day);
        } else {
            painter.fillRect(box, otherMonthColor);
        }
        painter.setPen(gridColor);
        // A cell draws its right and bottom edges alone, as its neighbours draw the other two.
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
}

void ZEBCalendarCanvas::drawHeader(QPainter& painter) const {
    const int textHeight = headerHeight() - headerRuleHeight;
    painter.setPen(Qt::black);
    for (int column = 0; column < daysPerWeek; ++column) {
        // Taken from the first week's cells, so that the names share the rounding of the columns
        // below.
        const QRect below = dayRect(firstCellDay() + column);
        painter.drawText(QRect(below.x(), 0, below.width(), textHeight), Qt::AlignCenter,
                         weekdayNames[column]);
    }
    painter.fillRect(0, textHeight, width(), headerRuleHeight, headerRuleColor);
}

void ZEBCalendarCanvas::drawDay(QPainter& painter, int day) const {
    const QRect inner = dayRect(day).adjusted(cellInset, cellInset, -cellInset, -cellInset);
    // The clip must be gone before `drawDays` draws the grid lines, which lie outside `inner`.
    const KeptPainterState kept(painter);
    painter.setClipRect(inner);

    QFont textFont("Times New Roman", textPointSize);
    const QFontMetrics metrics(textFont, this);
    QRect line(inner.topLeft(),
               QSize(inner.width(), std::max(linePitch, metrics.ascent() + metrics.descent())));
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setPen(dayNumberColor);
    painter.drawText(line, flags, QString::number(day));

    painter.setPen(Qt::black);
    painter.setFont(textFont);
    // The texts may be fewer than the days, as they are while a month is being read. A day without
    // an entry shows its number alone.
    for (const QString& text : day <= std::ssize(dayTexts_) ? dayTexts_[day - 1] : QStringList()) {
        line.translate(0, line.height());
        // A line that fits in part is still drawn and clipped. With 40 pixels and a line height of
        // 13, lines start at 13, 26 and 39, and the one at 52 ends the loop.
        if (line.top() > inner.bottom()) break;
        painter.drawText(line, flags, metrics.elidedText(text, Qt::ElideRight, line.width()));
    }
}

void ZEBCalendarCanvas::drawDayHighlight(QPainter& painter) const {
    painter.setPen(QPen(Qt::black, highlightWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is centred on the outline. In a cell 100 pixels wide it covers 0 to 2 and 96 to 98,
    // which leaves the grid line at 99 visible.
    painter.drawRect(dayRect(current_.day()).adjusted(1, 1, -highlightWidth, -highlightWidth));
}

void ZEBCalendarCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onPress) onPress(dateAtPoint(event->position().toPoint()));
}

// The base class is not called, since it would report the second click as another press.
void ZEBCalendarCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}
