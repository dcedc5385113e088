#include "zebprog/ui/message_boxes.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <vector>

#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/wait_cursor.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/owner_block.h"

namespace {

std::function<void()> beepHandler;

/// What the pointer stands for, newest last: work (true) or a wait for the user (false). The newest decides,
/// so work that began before a box or a modal window does not show its wait cursor while that is up.
struct PointerState {
    int id;
    bool busy;
};
std::vector<PointerState> pointerStates;
int nextPointerState = 0;
bool showsWaitCursor = false;

void ShowPointer() {
    const bool busy = !pointerStates.empty() && pointerStates.back().busy;
    if (busy == std::exchange(showsWaitCursor, busy)) return;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

int BeginPointerState(bool busy) {
    pointerStates.push_back({++nextPointerState, busy});
    ShowPointer();
    return nextPointerState;
}

void EndPointerState(int id) {
    std::erase_if(pointerStates, [id](const PointerState& state) { return state.id == id; });
    ShowPointer();
}

/// Work scopes nest strictly, so the one ending is the newest work still listed.
void EndNewestWork() {
    const auto work = std::find_if(pointerStates.rbegin(), pointerStates.rend(),
                                   [](const PointerState& state) { return state.busy; });
    if (work != pointerStates.rend()) EndPointerState(work->id);
}

struct BoxStyle {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    /// What the box answers when it is closed without a choice.
    MsgAnswer unanswered;
};

BoxStyle StyleOf(MsgStyle style) {
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    switch (style) {
        case MsgStyle::notice: return {QMessageBox::Information, QMessageBox::Ok, MSG_OK};
        case MsgStyle::error: return {QMessageBox::Critical, QMessageBox::Ok, MSG_OK};
        case MsgStyle::yesNo: return {QMessageBox::Question, yesNo, MSG_NO};
        case MsgStyle::yesNoCancel: return {QMessageBox::Question, yesNo | QMessageBox::Cancel, MSG_CANCEL};
        case MsgStyle::warning: break;
    }
    return {QMessageBox::Warning, QMessageBox::Ok, MSG_OK};
}

/// Runs the box until it is answered, blocking only its owner, as a modal window does.
QMessageBox::StandardButton AskOver(QWidget& owner, QMessageBox& box, UserWait& answering) {
    const OwnerBlock block(box, owner);
    const QPointer alive = &box;
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(&box, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A modal window opened meanwhile from another window keeps this loop running after the answer.
    QObject::connect(&box, &QDialog::finished, &loop, [&answering] { answering.end(); });
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.activateWindow();
    loop.exec();
    return alive ? alive->standardButton(alive->clickedButton()) : QMessageBox::NoButton;
}

// A message about a window blocks that window alone; one without a visible owner blocks the program.
MsgAnswer ShowBox(const Message& message, const ZEBString& details) {
    auto* owner = dynamic_cast<QWidget*>(message.owner);
    owner = owner && owner->window()->isVisible() ? owner->window() : nullptr;
    const ZEBFrameWindow::KeepAlive keepOwner(owner);
    // Nothing posted, as by a timer or another window, acts while the question waits for its answer.
    const HoldPostedCommands hold;
    const BoxStyle style = StyleOf(message.style);

    const QPointer box = new QMessageBox(style.icon, QApplication::applicationDisplayName(), {},
                                         style.buttons, owner ? owner : QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setText(message.text);
    box->setDetailedText(details);
    int button = QMessageBox::NoButton;
    {
        UserWait answering;
        button = owner ? AskOver(*owner, *box, answering) : box->exec();
    }
    delete box;

    if (button == QMessageBox::Yes) return MSG_YES;
    return button == QMessageBox::No ? MSG_NO : style.unanswered;
}

void ShowFailedCheck(const FailedCheck& check) {
    ZEBString text = "An internal check failed, so what you asked for may not have been done.";
    AppendPart(text, "\n\n", check.message);
    ShowBox({.text = text, .style = MsgStyle::error},
            ZEBString("%1\n%2, line %3").arg(check.expression, check.source, ZEBString::number(check.line)));
}

}  // namespace

void InstallWindowHooks() {
    ZEBMsg::setHandler([](const Message& message) { return ShowBox(message, {}); });
    SetCheckHandler(ShowFailedCheck);
    WaitCursor::setHandler([](bool waiting) {
        if (waiting) {
            BeginPointerState(true);
        } else {
            EndNewestWork();
        }
    });
}

UserWait::UserWait() : id_(BeginPointerState(false)) {}

UserWait::~UserWait() {
    end();
}

void UserWait::end() {
    if (id_ != 0) EndPointerState(std::exchange(id_, 0));
}

void MessageBeep() {
    if (beepHandler) {
        beepHandler();
    } else {
        QApplication::beep();
    }
}

std::function<void()> SetBeepHandler(std::function<void()> handler) {
    return std::exchange(beepHandler, std::move(handler));
}
