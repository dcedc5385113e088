#pragma once

#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <functional>
#include <memory>

/// A screen of its own with a window manager, on which the real program is run and used with real input.
/// Every step waits for a condition. One that does not come throws, which ends and fails the test.
class Desktop {
public:
    Desktop();
    ~Desktop();

    QString homeFolder() const { return home_.path(); }
    /// Where the program keeps its data when it is not told otherwise.
    QString dataFolder() const { return home_.filePath(".local/share/tallybox"); }

    /// Starts the program. `changes` overrides variables of its environment.
    std::unique_ptr<QProcess> launch(const QStringList& arguments = {},
                                     const QMap<QString, QString>& changes = {});

    /// Waits until the window whose whole title fits the regular expression has the keyboard.
    void waitForActive(const QString& title);
    /// Waits for that window, then gives it the keyboard.
    void activate(const QString& title);
    bool isOpen(const QString& title);
    void waitUntil(const QString& what, const std::function<bool()>& holds);

    /// Key names as xdotool has them, separated by blanks: "ctrl+s Escape".
    void press(const QString& keys);
    /// Presses, and waits until another window has the keyboard: for when its title will be the same.
    void pressForNewWindow(const QString& keys);
    void type(const QString& text);
    // Points count from the top left corner of the active window's contents.
    void click(QPoint point);
    void doubleClick(QPoint point);

    /// Places the window's contents at `place` on the screen, at that size, as a person arranges windows that
    /// are used together so that they do not overlap.
    void arrange(const QString& title, QRect place);
    /// Drags with the left button: presses at `from` in the window `source`, moves until the program shows
    /// the picture of what it drags, moves over `to` in the window `target`, and releases once the picture
    /// has followed there. Points count from the top left corner of each window's contents.
    void drag(const QString& source, QPoint from, const QString& target, QPoint to);

    /// Runs a tool to its end, and gives what it printed.
    QString run(const QString& program, const QStringList& arguments);

private:
    QString activeTitle();
    void clickAt(QPoint point, int count);
    QString windowNamed(const QString& title);
    /// Where the window's contents are on the screen.
    QRect placeOf(const QString& window);
    /// The windows that the program shows on the screen itself, such as menus and dragged pictures, by id.
    QMap<QString, QRect> programsOwnWindows();
    void moveMouse(QPoint to);

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    QProcess screen_;
    QProcess windowManager_;
};

/// Waits for the program to end, and gives its exit code; -1 when it crashed or stayed.
int ExitCodeOf(QProcess& program);
