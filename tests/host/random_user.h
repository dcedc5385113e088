#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <random>

class QMenu;
class ZEBFrameWindow;

/// Uses the open windows at random, through the events that a window system would send. It acts from the
/// event loop, one event at a time, and so goes on inside every modal window, menu and message box.
class RandomUser : public QObject {
public:
    struct Habits {
        /// Also works in the windows that edit types, forms, reports, indexes and icons, and not only closes
        /// them. What it makes there is nonsense.
        bool redesigns = false;
        /// Does not wait for lists to load. That finds races, but a seed no longer gives the same run twice.
        bool hurries = false;
        /// Prints each gesture.
        bool talks = false;
    };

    RandomUser(unsigned seed, Habits habits) : random_(seed), habits_(habits) {}

    /// Runs the application until it quits, which the user brings about after `gestures` at the latest.
    void work(int gestures);

    int gesturesMade() const { return gesturesMade_; }
    /// The last gestures, a line each.
    QString recentGestures() const { return recent_.join('\n'); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleStep();
    void step();
    void planGesture();
    void note(const QString& gesture);

    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(int cases) { return below(cases) == 0; }
    template <class Range>
    auto anyOf(const Range& range) {
        return *(std::begin(range) + below(std::size(range)));
    }
    template <class Widget>
    Widget* anyWidget(const QWidget& window);
    QPoint anyPoint(const QWidget& widget);

    // Each of these only queues its events.
    void mouse(QWidget& widget, QPoint point, QEvent::Type type, Qt::MouseButton button);
    void click(QWidget& widget, QPoint point, int times = 1, Qt::MouseButton button = Qt::LeftButton);
    void press(QKeyCombination key, const QString& text = {});
    void type(const QString& text);

    void answer(QWidget& box);
    void usePopup(QWidget& popup);
    ZEBFrameWindow* chooseWindow();

    // The gestures. Each answers false when the window has nothing for it.
    bool openIcon(ZEBFrameWindow& window);
    bool clickButton(ZEBFrameWindow& window);
    bool fillField(ZEBFrameWindow& window);
    bool openComboBox(ZEBFrameWindow& window);
    bool clickRow(ZEBFrameWindow& window);
    bool clickAnywhere(ZEBFrameWindow& window);
    bool openMenu(ZEBFrameWindow& window);
    bool pressKeys(ZEBFrameWindow& window);
    bool dragWithin(ZEBFrameWindow& window);
    bool dropOn(ZEBFrameWindow& window);
    bool resize(ZEBFrameWindow& window);
    bool save(ZEBFrameWindow& window);
    bool close(ZEBFrameWindow& window);

    std::mt19937 random_;
    Habits habits_;
    std::deque<std::function<void()>> events_;
    QPointer<ZEBFrameWindow> window_;
    QStringList recent_;
    int gesturesMade_ = 0;
    int lastGesture_ = 0;
    int idleSteps_ = 0;
    int timestamp_ = 0;
    bool working_ = false;
    bool scheduled_ = false;
};
