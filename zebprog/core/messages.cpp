// Messages and failed checks, which reach the user by the same road.
#include "zebprog/core/messages.h"

#include <QObject>
#include <QPointer>

#include <cstdio>
#include <vector>

#include "zebprog/core/background_thread.h"
#include "zebprog/core/check.h"
#include "zebprog/core/replaceable.h"

namespace {

Replaceable<ZEBMsg::Handler> messageHandler;
Replaceable<CheckHandler> checkHandler;

thread_local int deferDepth = 0;
thread_local int muteDepth = 0;
thread_local std::vector<std::function<void()>> deferred;

MsgAnswer Show(const Message& message) {
    if (const auto handler = messageHandler.get()) return handler(message);
    std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
    return MSG_CANCEL;
}

/// Runs `show` on the user-interface thread, as soon as nothing on this thread holds it back.
void Deliver(std::function<void()> show) {
    if (deferDepth > 0) {
        deferred.push_back(std::move(show));
    } else if (IsUiThread()) {
        show();
    } else {
        PostToUiThread(nullptr, std::move(show));
    }
}

}  // namespace

MsgAnswer ZEBMsg::userMsg(const ZEBString& text, MsgStyle style, QObject* owner) {
    if (muteDepth > 0) return MSG_CANCEL;
    if (deferDepth == 0 && IsUiThread()) return Show({text, style, owner});

    // The owner may close before the message is shown, and a worker cannot safely watch for that.
    const QPointer<QObject> watchedOwner = IsUiThread() ? owner : nullptr;
    Deliver([text, style, watchedOwner] { Show({text, style, watchedOwner}); });
    return MSG_CANCEL;
}

MsgAnswer ZEBMsg::userMsg(MsgId id, MsgStyle style, QObject* owner) {
    return userMsg(text(id), style, owner);
}

ZEBString ZEBMsg::text(MsgId id) {
    switch (id) {
        case MsgId::recordIsReadOnly: return "This record is in use by another user and can not be changed.";
        case MsgId::keepCompletedRecord:
            return "This record recurs.  Do you want to keep it as completed and add a new one for the next "
                   "date?  "
                   "If not, this record moves on to the next date.";
    }
    return ZEBString("Message #%1").arg(static_cast<int>(id));
}

ZEBMsg::Handler ZEBMsg::setHandler(Handler handler) {
    return messageHandler.exchange(std::move(handler));
}

DeferMessages::DeferMessages() {
    ++deferDepth;
}

DeferMessages::~DeferMessages() {
    if (--deferDepth > 0) return;
    for (auto& show : std::exchange(deferred, {})) Deliver(std::move(show));
}

MuteMessages::MuteMessages() {
    ++muteDepth;
}

MuteMessages::~MuteMessages() {
    --muteDepth;
}

void pmassertFunction(int line, const char* source, const char* expression, const char* message,
                      bool continuable) {
    qWarning("%s:%d: check failed: %s %s", source, line, expression, message);
    Deliver([check = FailedCheck{expression, message, source, line, continuable}] {
        if (const auto handler = checkHandler.get()) handler(check);
    });
}

CheckHandler SetCheckHandler(CheckHandler handler) {
    return checkHandler.exchange(std::move(handler));
}
