/*
 * Runs a program on a private X display and operates it through command-line tools, chiefly
 * xdotool and xwininfo, whose printed output is the only view of the screen. The constructor
 * builds one environment, and launch() and run() pass it on, so program, window manager and tools
 * meet on the same display and in the same temporary home. Input calls such as press() return when
 * the tool has ended, not when the program has reacted. Callers therefore follow them with
 * waitUntil() or a wait built on it, which polls and throws when time runs out.
 */
#include "tests/journeys/desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <optional>
#include <stdexcept>

namespace {

constexpr int patienceMs = 120'000;
constexpr int pollMs = 5;

void Stop(QProcess& process) {
    process.terminate();
    process.waitForFinished();
}

}  // namespace

Desktop::Desktop() : environment_(QProcessEnvironment::systemEnvironment()) {
    // The server picks a free display and names it once it takes clients, so tests can run side by side.
    screen_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
    // The display number counts only as a whole line, since a read could deliver part of it.
    // waitForReadyRead() also fails when the server exits early, so that throws without the full
    // wait.
    while (!screen_.canReadLine()) {
        if (!screen_.waitForReadyRead(patienceMs)) throw std::runtime_error("Xvfb did not start");
    }
    // Values inherited from the developer's session would lead the program away from this home;
    // dataFolder() relies on the default below it. USER_ID is absent unless a test passes it to
    // launch().
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "WAYLAND_DISPLAY", "USER_ID"})
        environment_.remove(name);
    environment_.insert("DISPLAY", ":" + screen_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("HOME", home_.path());
    environment_.insert("XDG_RUNTIME_DIR", home_.path());
    environment_.insert("LC_ALL", "C.UTF-8");

    // Qt looks for the desktop's message bus, whose library never frees its last error.
    QFile knownLeaks(home_.filePath("known-leaks"));
    // The text may stay in the file's buffer until the constructor ends and closes it, which is
    // still before launch() can be called.
    if (knownLeaks.open(QFile::WriteOnly)) knownLeaks.write("leak:libdbus-1.so\n");
    environment_.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions=" + knownLeaks.fileName());

    // The window manager runs this once it is ready to manage windows.
    const QString readyFile = home_.filePath("ready");
    windowManager_.setProcessEnvironment(environment_);
    windowManager_.start("openbox", {"--sm-disable", "--startup", "touch " + readyFile});
    waitUntil("the window manager", [&] { return QFile::exists(readyFile); });
}

Desktop::~Desktop() {
    // The window manager is a client of the screen, so it goes first. Both are stopped before the
    // members, and with them the temporary home, are destroyed.
    Stop(windowManager_);
    Stop(screen_);
}

std::unique_ptr<QProcess> Desktop::launch(const QStringList& arguments,
                                          const QMap<QString, QString>& changes) {
    // A copy, so the changes hold for this start alone. They can replace a variable but not remove
    // one: an empty value leaves it set and empty.
    QProcessEnvironment environment = environment_;
    for (const auto& [name, value] : changes.asKeyValueRange()) environment.insert(name, value);

    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment);
    program->setWorkingDirectory(home_.path());
    // Returns without waiting for a window. The caller must keep the QProcess, because destroying
    // it kills a program that is still running.
    program->start(QCoreApplication::applicationDirPath() + "/tallybox", arguments);
    return program;
}

QString Desktop::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    // False also when the tool could not be started. The exit code is not looked at, so a search
    // that finds nothing simply gives an empty string, which isOpen() relies on.
    if (!process.waitForFinished(patienceMs))
        throw std::runtime_error(program.toStdString() + " did not finish");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void Desktop::waitUntil(const QString& what, const std::function<bool()>& holds) {
    // The condition is tested before the deadline, so it is tried at least once, and one that
    // comes true during the last sleep still counts.
    for (const QDeadlineTimer deadline(patienceMs); !holds(); QThread::msleep(pollMs)) {
        if (!deadline.hasExpired()) continue;
        throw std::runtime_error(
            ("Waited in vain for " + what + "; the active window is " + activeTitle()).toStdString());
    }
}

QString Desktop::activeTitle() {
    return run("xdotool", {"getactivewindow", "getwindowname"});
}

void Desktop::waitForActive(const QString& title) {
    // Anchored at both ends, so "Tallybox" does not accept "Tallybox - Ann". Special characters in
    // a title must be escaped by the caller.
    const QRegularExpression wanted(QRegularExpression::anchoredPattern(title));
    waitUntil(title, [&] { return wanted.match(activeTitle()).hasMatch(); });
}

bool Desktop::isOpen(const QString& title) {
    return !run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).isEmpty();
}

void Desktop::activate(const QString& title) {
    // The search below looks only once, so the window has to be there first.
    waitUntil(title, [&] { return isOpen(title); });
    run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$", "windowactivate", "--sync"});
    waitForActive(title);
}

void Desktop::press(const QString& keys) {
    run("xdotool", QStringList{"key"} + keys.split(' '));
}

void Desktop::pressForNewWindow(const QString& keys) {
    // Must be read before the keys go out, or the new window could already be the active one. Ids
    // are compared because titles may be equal.
    const QString before = run("xdotool", {"getactivewindow"});
    press(keys);
    waitUntil("another window", [&] {
        const QString now = run("xdotool", {"getactivewindow"});
        // While the keyboard passes between windows the answer can be empty, which differs from
        // `before` but is no new window.
        return !now.isEmpty() && now != before;
    });
}

void Desktop::type(const QString& text) {
    // The "--" keeps text that starts with a dash from being taken for an option.
    run("xdotool", {"type", "--", text});
}

void Desktop::clickAt(QPoint point, int count) {
    // One xdotool call does it all: getactivewindow finds the window, %1 refers to it, and the
    // repeated clicks come 20 ms apart, close enough for a double-click.
    run("xdotool",
        {"getactivewindow", "mousemove", "--window", "%1", QString::number(point.x()),
         QString::number(point.y()), "click", "--repeat", QString::number(count), "--delay", "20", "1"});
}

void Desktop::click(QPoint point) {
    clickAt(point, 1);
}

void Desktop::doubleClick(QPoint point) {
    clickAt(point, 2);
}

QString Desktop::windowNamed(const QString& title) {
    waitUntil(title, [&] { return isOpen(title); });
    return run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
}

QRect Desktop::placeOf(const QString& window) {
    const QString info = run("xwininfo", {"-id", window});
    const auto read = [&](const char* name) {
        // A missing line reads as 0, so a window that has vanished gives an empty rectangle and
        // not an error.
        return QRegularExpression(QString(name) + R"(:\s+(-?\d+))").match(info).captured(1).toInt();
    };
    return {read("Absolute upper-left X"), read("Absolute upper-left Y"), read("Width"), read("Height")};
}

void Desktop::arrange(const QString& title, QRect place) {
    const QString window = windowNamed(title);
    run("xdotool", {"windowsize", window, QString::number(place.width()), QString::number(place.height())});
    run("xdotool", {"windowmove", window, QString::number(place.x()), QString::number(place.y())});
    // The two calls above only request the change; the window manager carries it out in its own
    // time.
    waitUntil(title + " in its place", [&] { return placeOf(window) == place; });
}

QMap<QString, QRect> Desktop::programsOwnWindows() {
    // They are the screen's own children, where the window manager frames the others.
    static const QRegularExpression line(
        R"(^\s*(0x[0-9a-f]+) .*\("tallybox" "[^"]*"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))",
        QRegularExpression::MultilineOption);
    QMap<QString, QRect> windows;
    for (const auto& match : line.globalMatch(run("xwininfo", {"-root", "-children"}))) {
        // The tool prints size before position, QRect takes position first: "542x380+650+30"
        // becomes QRect(650, 30, 542, 380).
        windows.insert(match.captured(1), {match.captured(4).toInt(), match.captured(5).toInt(),
                                           match.captured(2).toInt(), match.captured(3).toInt()});
    }
    return windows;
}

void Desktop::moveMouse(QPoint to) {
    run("xdotool", {"mousemove", "--sync", QString::number(to.x()), QString::number(to.y())});
}

void Desktop::drag(const QString& source, QPoint from, const QString& target, QPoint to) {
    // Where the program holds the picture of what is dragged.
    constexpr QPoint hotSpot(25, 25);
    constexpr int steps = 12;
    // Farther than the distance at which a press becomes a drag.
    constexpr QPoint beyondDragDistance(12, 12);
    // Both ends are fixed before the button goes down, so neither window may move during the drag.
    // A source at (650, 480) with `from` (267, 94) gives (917, 574).
    const QPoint start = placeOf(windowNamed(source)).topLeft() + from;
    const QPoint end = placeOf(windowNamed(target)).topLeft() + to;
    const QMap<QString, QRect> before = programsOwnWindows();
    const auto picture = [&]() -> std::optional<QRect> {
        const QMap<QString, QRect> now = programsOwnWindows();
        // One such window is made for each drag, and only hidden at its end.
        for (const auto& [id, rect] : now.asKeyValueRange()) {
            // `before` rules out windows left by earlier drags, and the map state rules out one
            // that exists but is hidden.
            if (!before.contains(id) && run("xwininfo", {"-id", id}).contains("IsViewable")) return rect;
        }
        return std::nullopt;
    };

    moveMouse(start);
    run("xdotool", {"mousedown", "1"});
    const QPoint at = start + beyondDragDistance;
    for (int step = 1; step <= steps; ++step) moveMouse(start + beyondDragDistance * step / steps);
    waitUntil("the drag to begin", [&] { return picture().has_value(); });
    // Multiplying before dividing makes the last step land exactly on `end`. For an `end` of (80,
    // 630) the picture's corner is then awaited at (55, 605).
    for (int step = 1; step <= steps; ++step) moveMouse(at + (end - at) * step / steps);
    waitUntil("the dragged picture to follow", [&] {
        const auto shown = picture();
        return shown && shown->topLeft() + hotSpot == end;
    });
    run("xdotool", {"mouseup", "1"});
    waitUntil("the drop", [&] { return !picture(); });
}

int ExitCodeOf(QProcess& program) {
    // waitForFinished() returns false for a process that has already ended, so the state is asked
    // first; otherwise an early exit would read as -1.
    if (program.state() != QProcess::NotRunning && !program.waitForFinished(patienceMs)) return -1;
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}
