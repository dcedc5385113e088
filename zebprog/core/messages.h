#pragma once

#include <functional>

#include "zebprog/core/text.h"

class QObject;

enum class MsgStyle { warning, notice, error, yesNo, yesNoCancel };

enum MsgAnswer : int { MSG_OK = 1, MSG_CANCEL = 2, MSG_YES = 6, MSG_NO = 7 };

/// The framework's own messages.
enum class MsgId { recordIsReadOnly = 1131, keepCompletedRecord = 5550 };

struct Message {
    ZEBString text;
    MsgStyle style = MsgStyle::warning;
    /// The widget whose window the message belongs to, or null.
    QObject* owner = nullptr;
};

/// The one way to tell or ask the user something.
class ZEBMsg {
public:
    /// Shows a message and gives the answer. From a worker thread it is passed to the user-interface thread
    /// and answers MSG_CANCEL at once.
    static MsgAnswer userMsg(const ZEBString& text, MsgStyle style = MsgStyle::warning,
                             QObject* owner = nullptr);
    static MsgAnswer userMsg(MsgId id, MsgStyle style = MsgStyle::warning, QObject* owner = nullptr);
    static ZEBString text(MsgId id);

    /// Replaces what shows messages, and gives the handler before. Without one they go to standard error.
    using Handler = std::function<MsgAnswer(const Message&)>;
    static Handler setHandler(Handler handler);
};

/// While one lives, this thread's messages and failed checks wait, and are shown when the outermost ends.
/// Transactions hold one, so that no database lock is kept while a message box waits for the user.
class DeferMessages {
public:
    DeferMessages();
    DeferMessages(const DeferMessages&) = delete;
    DeferMessages& operator=(const DeferMessages&) = delete;
    ~DeferMessages();
};

/// While one lives, this thread's messages are dropped: for a caller that explains a failure in its own
/// words.
class MuteMessages {
public:
    MuteMessages();
    MuteMessages(const MuteMessages&) = delete;
    MuteMessages& operator=(const MuteMessages&) = delete;
    ~MuteMessages();
};
