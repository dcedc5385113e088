#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <list>
#include <stdexcept>

#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/help.h"
#include "zebprog/ui/window_id.h"

/// Drives windows that run modally, from inside their loops:
///
///     ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& window) {
///         Type(window, nameId, "Ada");
///         Click(window, CMD_SAVE);
///         PressKey(window, Qt::Key_Escape);
///     });
///     ViewItem(...);
///
/// A step may call when() again before it opens another window. Making a driver registers the host's
/// resources. A window that never comes, or a modal one that nobody closes, fails the test and hangs nothing.
class UiDriver {
public:
    UiDriver();
    ~UiDriver();

    /// Runs `step` once, from the event loop, when a window is open whose title, or its first piece, is
    /// `title`, and that no other step has had. A modal window that the step leaves open is dismissed unless
    /// other steps are waiting.
    template <class Window = ZEBFrameWindow, class Step>
    void when(const ZEBString& title, Step step) {
        add(title, [step](ZEBFrameWindow& window) mutable { step(dynamic_cast<Window&>(window)); });
    }
    /// Whether every step has begun.
    bool isDone() const { return waiting_.empty(); }

    /// How often MessageBeep() has sounded.
    int beeps = 0;

private:
    struct Waiting {
        ZEBString title;
        std::function<void(ZEBFrameWindow&)> step;
    };

    void add(const ZEBString& title, std::function<void(ZEBFrameWindow&)> step);
    void poll();
    void run(Waiting waiting, ZEBFrameWindow& window);
    void giveUp();

    std::list<Waiting> waiting_;
    QList<QPointer<ZEBFrameWindow>> driven_;
    QTimer timer_;
    QElapsedTimer idle_;
    std::function<void()> previousBeep_;
};

/// The open window whose title, or its first piece, is `title`; or null.
ZEBFrameWindow* OpenWindow(const ZEBString& title);

/// Runs the event loop until `done` holds. False when it does not within some seconds.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& done);
/// Delivers what has been posted, and deletes what waits to be deleted.
void Settle();

/// The control with that id and class. Throws when there is none, which fails the test.
template <class Widget = QWidget>
Widget& Control(QWidget& window, int id) {
    auto* found = FindChild<Widget>(&window, id);
    if (!found) throw std::runtime_error("The window has no such control: " + std::to_string(id));
    return *found;
}

// Each of these acts as the user would, through key and mouse events.

/// Gives a field the focus and types over its text.
void Type(QWidget& field, const ZEBString& text);
void Type(QWidget& window, int id, const ZEBString& text);
/// Clicks a push button, tool bar button, check box or radio button.
void Click(QWidget& button);
void Click(QWidget& window, int id);
/// Opens a combo box's list and picks the entry with that text.
void Choose(QWidget& window, int id, const ZEBString& text);
/// Presses a key in the control that has the window's focus. Menu shortcuts work.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Picks an item of the menu bar, after letting every submenu fill itself. It must be there and enabled.
void ChooseMenuItem(ZEBFrameWindow& window, CommandId id);
/// The texts in a submenu as it opens.
QStringList MenuTexts(ZEBFrameWindow& window, int menuId);

/// Stands in for the help object of the program, which must exist, while it lives.
class RecordingHelp : public ZEBHelp {
public:
    RecordingHelp();
    ~RecordingHelp() override;

    /// "kind 1", "panel 2500", "keyword Contacts", "tutorial" or "product info", in order.
    QStringList requests;

    void show(HelpKind kind) override { requests << "kind " + ZEBString::number(static_cast<int>(kind)); }
    void showPanel(int panelId) override { requests << "panel " + ZEBString::number(panelId); }
    void showKeyword(const ZEBString& keyword) override { requests << "keyword " + keyword; }
    void showTutorial() override { requests << "tutorial"; }
    void showProductInfo() override { requests << "product info"; }

private:
    ZEBHelp* previous_;
};
