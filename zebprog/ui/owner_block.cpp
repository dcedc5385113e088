#include "zebprog/ui/owner_block.h"

#include <QApplication>
#include <QDropEvent>

#include <algorithm>
#include <vector>

#include "zebprog/ui/frame_window.h"

namespace {

/// The oldest first.
std::vector<ZEBFrameWindow*> modalWindows;

enum class Reaction { pass, drop, dropAndShowBlocker, showBlocker };

// Releases pass, so that the click or key that opened the blocking window is seen to end.
Reaction ReactionTo(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Close: return Reaction::dropAndShowBlocker;
        case QEvent::WindowActivate: return Reaction::showBlocker;
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return Reaction::drop;
        default: return Reaction::pass;
    }
}

}  // namespace

OwnerBlock::OwnerBlock(ZEBFrameWindow& window) : window_(window) {
    modalWindows.push_back(&window);
    qApp->installEventFilter(this);
}

OwnerBlock::~OwnerBlock() {
    std::erase(modalWindows, &window_);
}

ZEBFrameWindow* OwnerBlock::blockerOf(const QWidget* owner) {
    const auto found = std::find_if(modalWindows.rbegin(), modalWindows.rend(), [owner](auto* window) {
        return window->owner() == owner && !window->isDismissed();
    });
    return found == modalWindows.rend() ? nullptr : *found;
}

bool OwnerBlock::eventFilter(QObject* watched, QEvent* event) {
    const Reaction reaction = ReactionTo(*event);
    if (reaction == Reaction::pass || !watched->isWidgetType() || window_.isDismissed()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_.owner()) return false;

    if (reaction == Reaction::showBlocker) {
        if (widget->isWindow()) PostCommand(&window_, CMD_ACTIVATE_WINDOW);
        return false;
    }
    if (reaction == Reaction::dropAndShowBlocker) window_.activate();
    // An accepted press goes no further, and an accepted override keeps the owner's shortcuts from firing.
    const bool refuses = event->type() == QEvent::Close || dynamic_cast<QDropEvent*>(event);
    event->setAccepted(!refuses);
    return true;
}
