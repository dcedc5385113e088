#pragma once

#include <QWidget>

class ZEBGraphicPushButton;

/// The row below the month: a month back, a month forward, and quit. Each button sends its id as a command.
/// Where the font is large beside the usual pictures, the buttons take larger ones.
class ZEBCalendarButtonPane : public QWidget {
public:
    static constexpr int paneId = 62;
    /// A control without text or picture, whose width follows the font. It is never shown.
    static constexpr int sizeReferenceId = 1223;
    /// The ratio above which the larger pictures are taken.
    static constexpr double largePicturesRatio = 1.2;

    explicit ZEBCalendarButtonPane(QWidget* parent);

    /// How large the font is beside the usual pictures, 1 where it is the size they were drawn for: 11.333333
    /// times the reference control's width over the quit button's with its usual picture alone.
    double pictureRatio() const { return pictureRatio_; }

private:
    double pictureRatio_ = 1;
};
