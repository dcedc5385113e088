#pragma once

#include <gtest/gtest.h>

#include <list>

#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

/// Stands in for message boxes and failed checks while it lives. One that was not expected fails the
/// test, and so does an expected one that has not come by the end.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();

    /// Expects one message whose text contains `part`, and answers it.
    void expectMessage(const ZEBString& part, MsgAnswer answer = MSG_OK);
    /// Expects one failed check whose expression or message contains `part`.
    void expectCheck(const ZEBString& part);
    /// Lets any number of messages or checks that contain `part` pass.
    void allow(const ZEBString& part);
    /// Whether everything expected so far has come.
    bool isSatisfied() const { return expected_.empty(); }

private:
    struct Expected {
        bool isCheck;
        ZEBString part;
        MsgAnswer answer;
    };
    MsgAnswer take(bool isCheck, const ZEBString& text);

    std::list<Expected> expected_;
    QStringList allowed_;
    ZEBMsg::Handler previousMessageHandler_;
    CheckHandler previousCheckHandler_;
};

/// Lets GoogleTest print texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
