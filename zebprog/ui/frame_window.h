#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <vector>

#include "zebprog/core/text.h"
#include "zebprog/ui/commands.h"

class QEventLoop;
class ZEBMenu;
class ZEBToolBar;
class UserWait;

/// The size at which record, find, print and calendar windows open.
inline constexpr QSize STANDARD_WINDOW_SIZE(600, 400);

/// A top-level window with an id, an owner and a title in two pieces.
///
/// It never has a Qt parent: the owner only keeps it in front and is blocked while it runs modally. Make it
/// on the stack and call runModal(), or with new and call showModeless(), or keep it yourself and show() it.
/// Its close button sends CMD_CANCEL, which by default dismisses it.
class ZEBFrameWindow : public QMainWindow, public ZEBCommandHandler {
public:
    /// Takes the menu resource `id` as its menu bar when there is one. `owner` is any widget of the owning
    /// window, or null.
    explicit ZEBFrameWindow(int id, QWidget* owner = nullptr, const ZEBString& title = {});
    ~ZEBFrameWindow() override;

    /// The visible frame windows that are not dismissed, the one opened last first.
    static std::vector<ZEBFrameWindow*> openWindows();
    /// The same windows in the desktop's stacking order, the frontmost first. The window system tells no
    /// program how its windows stack, so this is the order in which they last came to the front: shown,
    /// raised by activate(), or made the active window by the user or the window manager, which raises
    /// the window that it activates.
    static std::vector<ZEBFrameWindow*> windowsFrontToBack();
    /// The frame window that `widget` is or lies in, passing over embedded ones; or null.
    static ZEBFrameWindow* of(QWidget* widget);

    int id() const;
    /// The owning top-level window, or null.
    QWidget* owner() const { return owner_; }

    // The title reads "Show Window - Reminder": the title, then the subtitle when there is one.
    const ZEBString& title() const { return title_; }
    const ZEBString& subTitle() const { return subTitle_; }
    ZEBString fullTitle() const;
    void setTitle(const ZEBString& title);
    void setSubTitle(const ZEBString& subTitle);

    /// Replaces the menu bar with the menu resource `id`.
    void setMenu(int id);
    /// Calls `handler` whenever a submenu of the menu bar is about to show, while `context` lives.
    void addMenuHandler(QObject* context, std::function<void(ZEBMenu&)> handler);
    /// The menu bar's item, or null.
    QAction* menuItem(CommandId id) const;
    /// Enables or disables the menu item and the buttons that send `id`.
    void enableCommand(CommandId id, bool enabled);

    /// Null until setToolBar().
    ZEBToolBar* toolBar() const { return toolBar_; }
    /// Replaces the tool bar with one of these buttons. With the program's show-toolbars setting off it makes
    /// none and gives null.
    ZEBToolBar* setToolBar(const std::vector<CommandId>& buttons = {});

    /// Centres the window on the screen, at its present size or at `size`.
    void centerWindow();
    void centerWindow(QSize size);
    /// Shows the window, restores it when minimised, raises it and gives it the focus. A blocked window
    /// passes that on to the window that blocks it.
    void activate();

    /// Shows the window and waits until it is dismissed, blocking only its owner. Gives dismiss()'s result.
    /// Windows may be dismissed in any order: this one then vanishes and frees its owner at once, but
    /// returns only after the windows that began to run after it.
    int runModal();
    /// Shows a window made with new. It deletes itself once it is dismissed and none of its commands is
    /// still running.
    void showModeless();
    /// Hides the window and ends its run. Asks nothing.
    void dismiss(int result);
    bool isDismissed() const { return dismissed_; }
    bool isRunningModally() const { return loop_ && !dismissed_; }
    /// Whether a window that this one owns is running modally, or a message box asks about this one.
    bool isBlocked() const;
    /// Sends CMD_CANCEL as the close button does. False when the window chose to stay, or waits for the
    /// answer to a question, which is then brought to the front.
    bool requestClose();

    /// CMD_CANCEL dismisses, CMD_ACTIVATE_WINDOW activates, and the help commands show their help.
    bool command(CommandId id) override;

    /// Keeps a modeless window from deleting itself during a scope that may run an event loop. Commands,
    /// and modal windows that it owns, hold one already.
    class KeepAlive {
    public:
        explicit KeepAlive(QWidget* widget);
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;
        ~KeepAlive();

    private:
        QPointer<ZEBFrameWindow> window_;
    };

protected:
    /// Called by runModal() and showModeless() before the window appears.
    virtual void aboutToOpen() {}
    /// Called once, when the window has been dismissed.
    virtual void dismissed() {}

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ZEBMenu;
    struct MenuHandler {
        QPointer<QObject> context;
        std::function<void(ZEBMenu&)> handle;
    };

    void open();
    void cameToFront();
    void stayInFrontOfOwner();
    void menuAboutToShow(ZEBMenu& menu);
    void deleteIfDone();

    QPointer<QWidget> owner_;
    ZEBString title_;
    ZEBString subTitle_;
    ZEBToolBar* toolBar_ = nullptr;
    std::vector<MenuHandler> menuHandlers_;
    QEventLoop* loop_ = nullptr;
    UserWait* userWait_ = nullptr;
    int result_ = CMD_CANCEL;
    int keptAlive_ = 0;
    bool dismissed_ = false;
    bool deletesItself_ = false;
};

/// The host's main window, or null.
ZEBFrameWindow* MainWindow();
/// The main window's owner when it has one, else the main window: the owner of windows that leave the main
/// window usable.
QWidget* MainWindowOwner();

/// Gives the window the rectangle (as geometry() reports it), moved and shrunk as far as it must be to lie on
/// a screen. An empty rectangle leaves the place to the system.
void SetAndVerifyWindowSizeAndPos(QWidget* window, const QRect& rect);

/// Asks each open window but `except` to close, the newest first, so that unsaved changes are asked about
/// and every modal run ends. Stops and answers false at the first that stays.
bool CloseAllWindows(const ZEBFrameWindow* except = nullptr);
