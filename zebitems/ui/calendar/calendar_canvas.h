#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "zebprog/core/date.h"

/// The grid of one month: the weekdays' names from Sunday to Saturday above four to six weeks, which share
/// the rest of the space. It shows what it is given, and tells of the mouse.
class ZEBCalendarCanvas : public QWidget {
public:
    static constexpr int canvasId = 5265;

    explicit ZEBCalendarCanvas(QWidget* parent);

    /// The highlighted day, whose month is shown.
    ZEBDate currentDate() const { return current_; }
    void setCurrentDate(ZEBDate date);
    /// The lines of each day, from the 1st.
    const std::vector<QStringList>& dayTexts() const { return dayTexts_; }
    void setDayTexts(std::vector<QStringList> texts);

    int weekCount() const;
    /// The cell of a day of the month. Days below 1 and beyond the last are those of its neighbours.
    QRect dayRect(int day) const;
    /// The current date for a point in no cell.
    ZEBDate dateAtPoint(QPoint point) const;

    std::function<void(ZEBDate)> onPress;
    std::function<void()> onDoubleClick;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Draws the number and the lines of a day of the month in its cell.
    virtual void drawDay(QPainter& painter, int day) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// The day in the first cell: 1, or less when the month does not start on a Sunday.
    int firstCellDay() const;
    int numDays() const;
    int headerHeight() const;

    void drawHeader(QPainter& painter) const;
    void drawDays(QPainter& painter) const;
    void drawDayHighlight(QPainter& painter) const;
    void tellOfDrawingFailure();

    ZEBDate current_;
    std::vector<QStringList> dayTexts_;
    /// Since the last paint that drew every day.
    bool isToldOfDrawingFailure_ = false;
};
