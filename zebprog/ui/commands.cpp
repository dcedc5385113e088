/*
 * Carries commands to widgets, at once or through the user-interface thread's queue. SendCommand()
 * offers a command to the handlers chained to a widget, newest first, and then to the widget's own
 * command(). Posted messages end there too, or in customCommand(), but while a HoldPostedCommands
 * lives they collect in heldMessages, to be posted anew when the last hold ends.
 */
#include "zebprog/ui/commands.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "zebprog/core/background_thread.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/owner_block.h"

namespace {

/// The handlers added to a widget. It is the widget's child, and so goes with it.
struct HandlerChain : QObject {
    struct Link {
        QPointer<QObject> context;
        std::function<bool(CommandId)> handle;
    };

    using QObject::QObject;

    static HandlerChain* of(const QWidget& widget) {
        for (QObject* child : widget.children()) {
            if (auto* chain = dynamic_cast<HandlerChain*>(child)) return chain;
        }
        return nullptr;
    }

    std::vector<Link> links;
};

struct HeldMessage {
    QPointer<QWidget> widget;
    std::function<void()> deliver;
};

int holds = 0;
std::vector<HeldMessage> heldMessages;

void Post(QWidget* widget, std::function<void()> deliver) {
    if (!widget) return;
    PostToUiThread(widget, [widget, deliver = std::move(deliver)] {
        // Asked on delivery, so a message posted before the hold began waits as well.
        if (holds > 0) {
            heldMessages.push_back({widget, deliver});
        } else {
            deliver();
        }
    });
}

/// A dismissed window can linger until the modal runs above it end, and must do nothing more meanwhile.
// A window whose code waits for the answer to a question must not be set to other work meanwhile.
bool TakesCommands(QWidget* widget) {
    const ZEBFrameWindow* frame = ZEBFrameWindow::of(widget);
    return widget && !(frame && frame->isDismissed()) && !OwnerBlock::isAsked(widget->window());
}

}  // namespace

void AddCommandHandler(QWidget* widget, QObject* context, std::function<bool(CommandId)> handler) {
    HandlerChain* chain = HandlerChain::of(*widget);
    if (!chain) chain = new HandlerChain(widget);
    std::erase_if(chain->links, [](const HandlerChain::Link& link) { return !link.context; });
    chain->links.insert(chain->links.begin(), {context ? context : widget, std::move(handler)});
}

bool SendCommand(QWidget* widget, CommandId id) {
    if (!TakesCommands(widget)) return false;
    const ZEBFrameWindow::KeepAlive keepAlive(widget);
    const QPointer<QWidget> alive = widget;
    if (const HandlerChain* chain = HandlerChain::of(*widget)) {
        // A copy, since a handler may add handlers or destroy the widget together with its chain.
        const auto links = chain->links;
        for (const auto& link : links) {
            if (link.context && link.handle(id)) return true;
            // With the widget gone there is nobody left to ask, so the command counts as handled.
            if (!alive) return true;
        }
    }
    auto* own = dynamic_cast<ZEBCommandHandler*>(widget);
    return own && own->command(id);
}

bool SendCommandToParents(QWidget* source, CommandId id) {
    QPointer<QWidget> widget = source;
    while (widget && !widget->isWindow()) {
        // The source itself is not asked: a button in a panel offers its id to the panel, then
        // outwards, and stops after the window.
        widget = widget->parentWidget();
        if (SendCommand(widget, id)) return true;
    }
    return false;
}

void PostCommand(QWidget* widget, CommandId id) {
    Post(widget, [widget, id] { SendCommand(widget, id); });
}

void PostCustomCommand(QWidget* widget, int code, std::any payload) {
    // Shared, so that copies of a waiting message hold one payload, which customCommand() can move
    // out.
    Post(widget, [widget, code, payload = std::make_shared<std::any>(std::move(payload))] {
        auto* handler = dynamic_cast<ZEBCommandHandler*>(widget);
        if (!handler || !TakesCommands(widget)) return;
        const ZEBFrameWindow::KeepAlive keepAlive(widget);
        handler->customCommand(code, *payload);
    });
}

HoldPostedCommands::HoldPostedCommands() {
    ++holds;
}

HoldPostedCommands::~HoldPostedCommands() {
    if (--holds > 0) return;
    // Posted again instead of run here, so that a hold begun in the meantime catches them once
    // more.
    for (auto& [widget, deliver] : std::exchange(heldMessages, {})) Post(widget, std::move(deliver));
}
