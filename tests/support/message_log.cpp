/*
 * Catches messages and failed checks through two handlers that both end in take. An expectation is
 * used up by the first text that matches it, and whatever is neither expected nor allowed fails
 * the test.
 */
#include "tests/support/message_log.h"

#include <QCoreApplication>

#include <algorithm>

// The handlers capture this object's address, so it must stay in place until the destructor
// removes them.
MessageLog::MessageLog()
    : previousMessageHandler_(ZEBMsg::setHandler([this](const Message& m) { return take(false, m.text); })),
      previousCheckHandler_(
          SetCheckHandler([this](const FailedCheck& c) { take(true, c.expression + " " + c.message); })) {}

MessageLog::~MessageLog() {
    QCoreApplication::sendPostedEvents();  // What a worker raised is still on its way.
    for (const auto& missing : expected_)
        ADD_FAILURE() << "Expected but never came: " << missing.part.toStdString();
    // Each log puts back the handlers it found, so nested logs must end in reverse order.
    ZEBMsg::setHandler(previousMessageHandler_);
    SetCheckHandler(previousCheckHandler_);
}

void MessageLog::expectMessage(const ZEBString& part, MsgAnswer answer) {
    expected_.push_back({false, part, answer});
}

void MessageLog::expectCheck(const ZEBString& part) {
    expected_.push_back({true, part, MSG_OK});
}

void MessageLog::allow(const ZEBString& part) {
    allowed_ << part;
}

MsgAnswer MessageLog::take(bool isCheck, const ZEBString& text) {
    const auto match = std::ranges::find_if(
        expected_, [&](const Expected& e) { return e.isCheck == isCheck && text.contains(e.part); });
    if (match != expected_.end()) {
        const MsgAnswer answer = match->answer;
        expected_.erase(match);
        return answer;
    }
    if (std::ranges::none_of(allowed_, [&](const ZEBString& part) { return text.contains(part); })) {
        ADD_FAILURE() << (isCheck ? "Unexpected failed check: " : "Unexpected message: ")
                      << text.toStdString();
    }
    // Allowed texts get this answer too, as only an expected message has one of its own.
    return MSG_CANCEL;
}
