/*
 * Centres a frame window on a screen and keeps a window's rectangle within the usable part of one.
 */
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "zebprog/ui/frame_window.h"

namespace {
/// Room above a window for the title bar, which geometry() does not count.
constexpr int titleBarHeight = 24;
}  // namespace

void ZEBFrameWindow::centerWindow() {
    // Qt sets this attribute once a size has been given explicitly; until then the size must first
    // be worked out from the contents.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    centerWindow(size());
}

void ZEBFrameWindow::centerWindow(QSize size) {
    const QScreen* on = owner_ && owner_->isVisible() ? owner_->screen() : screen();
    const QRect desktop = on->availableGeometry();
    const QPoint corner(desktop.x() + desktop.width() / 2 - size.width() / 2,
                        desktop.y() + desktop.height() / 2 - size.height() / 2);
    SetAndVerifyWindowSizeAndPos(this, QRect(corner, size));
}

void SetAndVerifyWindowSizeAndPos(QWidget* window, const QRect& rect) {
    if (rect.isEmpty()) return;
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry().adjusted(0, titleBarHeight, 0, 0);
    const QSize size = rect.size().boundedTo(room.size());
    // The size is cut down first, so the upper limit is never below the lower one, as std::clamp
    // requires. In a room from 0 to 1000, a window 300 wide at 900 moves to 700.
    const QPoint corner(std::clamp(rect.x(), room.x(), room.x() + room.width() - size.width()),
                        std::clamp(rect.y(), room.y(), room.y() + room.height() - size.height()));
    window->setGeometry(QRect(corner, size));
}
