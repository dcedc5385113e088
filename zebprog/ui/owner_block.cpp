#include "zebprog/ui/owner_block.h"

#include <QApplication>
#include <QDropEvent>

#include <algorithm>
#include <vector>

#include "zebprog/ui/frame_window.h"

namespace {

/// The oldest first.
std::vector<const OwnerBlock*> blocks;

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

OwnerBlock::OwnerBlock(ZEBFrameWindow& window) : window_(&window), owner_(window.owner()) {
    blocks.push_back(this);
    qApp->installEventFilter(this);
}

OwnerBlock::OwnerBlock(QWidget& box, QWidget& owner) : box_(&box), owner_(owner.window()) {
    blocks.push_back(this);
    qApp->installEventFilter(this);
}

OwnerBlock::~OwnerBlock() {
    std::erase(blocks, this);
}

bool OwnerBlock::isOver() const {
    // A question holds its owner until the code that asked it has the answer.
    return !owner_ || (window_ && window_->isDismissed());
}

bool OwnerBlock::isBlocked(const QWidget* owner) {
    return std::ranges::any_of(blocks,
                               [owner](auto* block) { return block->owner_ == owner && !block->isOver(); });
}

bool OwnerBlock::isAsked(const QWidget* owner) {
    return owner && std::ranges::any_of(blocks, [owner](auto* block) {
               return !block->window_ && block->owner_ == owner && !block->isOver();
           });
}

bool OwnerBlock::activateBlocker(const QWidget* owner) {
    const auto found = std::find_if(blocks.rbegin(), blocks.rend(), [owner](auto* block) {
        return block->owner_ == owner && !block->isOver();
    });
    if (found == blocks.rend()) return false;
    const_cast<OwnerBlock*>(*found)->activate();
    return true;
}

void OwnerBlock::activate() {
    if (window_) return window_->activate();
    if (!box_ || !box_->isVisible()) return;
    box_->raise();
    box_->activateWindow();
}

void OwnerBlock::activateLater() {
    // Not posted as a command: a question holds those back until it is answered.
    if (window_) return PostCommand(window_, CMD_ACTIVATE_WINDOW);
    if (box_)
        QMetaObject::invokeMethod(
            box_,
            [box = box_] {
                if (box && box->isVisible()) box->activateWindow();
            },
            Qt::QueuedConnection);
}

bool OwnerBlock::eventFilter(QObject* watched, QEvent* event) {
    const Reaction reaction = ReactionTo(*event);
    if (reaction == Reaction::pass || !watched->isWidgetType() || isOver()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != owner_) return false;

    if (reaction == Reaction::showBlocker) {
        if (widget->isWindow()) activateLater();
        return false;
    }
    if (reaction == Reaction::dropAndShowBlocker) activate();
    // An accepted press goes no further, and an accepted override keeps the owner's shortcuts from firing.
    const bool refuses = event->type() == QEvent::Close || dynamic_cast<QDropEvent*>(event);
    event->setAccepted(!refuses);
    return true;
}
