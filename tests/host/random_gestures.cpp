// What the random user can do in a window.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>

#include "tests/host/program_fixture.h"
#include "tests/host/random_user.h"
#include "zebdb/database.h"
#include "zebitems/model/folder/drag_contents.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebitems/ui/folder/icon_drag.h"
#include "zebprog/ui/window_id.h"

namespace {

// Mixes plain words with texts that tend to break things: markup, a "%1" that string formatting
// could fill in, a number too big for 32 bits, dates around a leap day and 400 wide letters.
const QString texts[] = {
    "Ada",       "Lovelace",   "a",         "Zoë & <b>Ünal</b> 😀",
    "%1 '\"_\\", " ",          "0",         "1",
    "2",         "7",          "33",        "60",
    "120",       "-1",         "12.50",     "99999999999",
    "9:30",      "23:59",      "2/28/2024", "2/29/2024",
    "1/31/1900", "12/31/2075", "555-0100",  QString(400, 'w'),
};

const QKeyCombination keys[] = {
    Qt::Key_Tab,
    Qt::SHIFT | Qt::Key_Backtab,
    Qt::Key_Return,
    Qt::Key_Escape,
    Qt::Key_Space,
    Qt::Key_Delete,
    Qt::Key_Backspace,
    Qt::Key_Insert,
    Qt::Key_Up,
    Qt::Key_Down,
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Home,
    Qt::Key_End,
    Qt::Key_PageUp,
    Qt::Key_PageDown,
    Qt::Key_F1,
    Qt::Key_F2,
    Qt::Key_F4,
    Qt::Key_F5,
    Qt::SHIFT | Qt::Key_Down,
    Qt::CTRL | Qt::Key_Home,
    Qt::CTRL | Qt::Key_End,
    Qt::CTRL | Qt::Key_PageDown,
};

/// Scrolls the widget into sight and gives it back.
template <class Widget>
Widget* InSight(Widget* widget) {
    // The search starts at the parent, so a scroll area is never asked to scroll itself into its
    // own view. A null widget passes straight through.
    auto* area = widget ? FindEnclosing<QScrollArea>(widget->parentWidget()) : nullptr;
    if (area) area->ensureWidgetVisible(widget);
    return widget;
}

QString Describe(const QWidget& widget) {
    // The last two values go in with a single arg() call, so a widget whose text holds "%4" does
    // not get the tool tip filled into it.
    return QString("%1 %2 '%3%4'")
        .arg(widget.metaObject()->className())
        .arg(WindowId(&widget))
        .arg(widget.property("text").toString().left(30), widget.toolTip());
}

}  // namespace

template <class Widget>
Widget* RandomUser::anyWidget(const QWidget& window) {
    std::vector<Widget*> widgets = UsableWidgets<Widget>(window);
    // A widget without any area offers no point to click.
    std::erase_if(widgets, [](const QWidget* widget) { return widget->size().isEmpty(); });
    return widgets.empty() ? nullptr : InSight(anyOf(widgets));
}

QPoint RandomUser::anyPoint(const QWidget& widget) {
    // A side of 0 is treated as 1, so there is always a point to give: a width of 0 gives x = 0.
    const int x = below(std::max(widget.width(), 1));
    return {x, below(std::max(widget.height(), 1))};
}

// Like the other gestures, this returns false when the window has nothing to do it on.
bool RandomUser::openIcon(ZEBFrameWindow& window) {
    auto* icons = anyWidget<AFolderContainer>(window);
    if (!icons) return false;
    // An empty folder window is closed instead, which counts as the gesture. The main window is
    // left open, and false is returned for it.
    if (icons->count() == 0) return &window != MainWindow() && close(window);
    const QModelIndex icon = icons->item(below(icons->count()))->index();
    note("opens '" + icon.data().toString().left(30) + "'");
    // Scrolling comes first, because visualRect() gives the icon's place in the viewport as it is
    // scrolled now.
    icons->scrollTo(icon);
    click(*icons->viewport(), icons->visualRect(icon).center(), 2);
    return true;
}

bool RandomUser::clickButton(ZEBFrameWindow& window) {
    auto* button = anyWidget<QAbstractButton>(window);
    if (!button) return false;
    note("clicks " + Describe(*button));
    // A check box can be much wider than its mark and label and ignores clicks beyond them, so the
    // click stays near the left edge: a width of 200 gives x = 8, a width of 10 gives 5.
    click(*button, {std::min(8, button->width() / 2), button->height() / 2}, oneIn(15) ? 2 : 1);
    return true;
}

bool RandomUser::fillField(ZEBFrameWindow& window) {
    // One time in six a multi-line field is preferred; a window without one falls back to a line
    // edit.
    QWidget* field = oneIn(6) ? anyWidget<QPlainTextEdit>(window) : nullptr;
    if (!field) field = anyWidget<QLineEdit>(window);
    if (!field) return false;
    const QString text = oneIn(8) ? QString() : anyOf(texts);
    note("types '" + text.left(30) + "' in " + Describe(*field));
    click(*field, field->rect().center());
    // With everything selected, typing replaces the old text. An empty text types nothing, so
    // Backspace has to delete the selection.
    press(Qt::CTRL | Qt::Key_A);
    text.isEmpty() ? press(Qt::Key_Backspace) : type(text);
    if (oneIn(4)) press(oneIn(2) ? Qt::Key_Tab : Qt::Key_Return);
    return true;
}

bool RandomUser::openComboBox(ZEBFrameWindow& window) {
    auto* combo = anyWidget<QComboBox>(window);
    if (!combo) return false;
    note("opens " + Describe(*combo));
    // The focus is set when the queue reaches this step. The combo box may be gone by then, and
    // QPointer turns null in that case.
    events_.push_back([combo = QPointer(combo)] {
        if (combo) combo->setFocus();
    });
    press(Qt::Key_F4);
    return true;
}

bool RandomUser::clickRow(ZEBFrameWindow& window) {
    auto* list = anyWidget<QAbstractItemView>(window);
    // A header is an item view as well, but it has no rows of its own to click.
    if (!list || dynamic_cast<QHeaderView*>(list)) return false;
    QModelIndex row;
    // Walks down a tree: some top row is taken if there is one, then at each level with children a
    // coin toss decides whether to go deeper. An empty list leaves `row` invalid.
    while (list->model()->rowCount(row) > 0 && (!row.isValid() || oneIn(2))) {
        row = list->model()->index(below(list->model()->rowCount(row)), 0, row);
    }
    list->scrollTo(row);
    // Without a row the click lands anywhere in the viewport, which tries the blank part of a
    // list.
    const QPoint point = row.isValid() ? list->visualRect(row).center() : anyPoint(*list->viewport());
    const bool wantsMenu = oneIn(6);
    // A menu takes one right click. Otherwise one time in three is a single click and the rest are
    // double.
    const int times = wantsMenu || oneIn(3) ? 1 : 2;
    note(QString("clicks %1 times on '%2' in %3")
             .arg(times)
             .arg(row.data().toString().left(30), Describe(*list)));
    click(*list->viewport(), point, times, wantsMenu ? Qt::RightButton : Qt::LeftButton);
    return true;
}

bool RandomUser::clickAnywhere(ZEBFrameWindow& window) {
    note("clicks somewhere");
    const QPoint point = anyPoint(window);
    const int times = 1 + below(2);
    // The right button is used only for single clicks, and for one in three of them.
    click(window, point, times, times == 1 && oneIn(3) ? Qt::RightButton : Qt::LeftButton);
    return true;
}

bool RandomUser::openMenu(ZEBFrameWindow& window) {
    auto* bar = anyWidget<QMenuBar>(window);
    if (!bar || bar->actions().isEmpty()) return false;
    QAction* menu = anyOf(bar->actions());
    note("opens the menu " + menu->text());
    click(*bar, bar->actionGeometry(menu).center());
    return true;
}

bool RandomUser::pressKeys(ZEBFrameWindow&) {
    for (int count = 1 + below(3); count > 0; --count) {
        // A button answers its Alt letter by a timer.
        const Qt::KeyboardModifier modifier =
            habits_.hurries && oneIn(2) ? Qt::AltModifier : Qt::ControlModifier;
        // One time in four gives a letter with the modifier. Qt numbers the letter keys in a row,
        // so an offset of 0 to 25 covers A to Z.
        const QKeyCombination key = oneIn(4) ? modifier | Qt::Key(Qt::Key_A + below(26)) : anyOf(keys);
        note("presses " + QKeySequence(key).toString());
        // A field inserts the text that a key event carries, not its key code, so the space bar
        // has to bring its own space.
        press(key, key == QKeyCombination(Qt::Key_Space) ? " " : "");
    }
    return true;
}

/// Without a display a drag that leaves its widget is given up at once; dropOn() stands in for the rest.
bool RandomUser::dragWithin(ZEBFrameWindow& window) {
    QWidget* widget = anyWidget<QWidget>(window);
    if (!widget) return false;
    note("drags from " + Describe(*widget));
    // The press goes to the widget, but the moves and the release go to the window, so the pointer
    // can leave the widget. The release ends the drag wherever it has got to.
    mouse(*widget, anyPoint(*widget), QEvent::MouseButtonPress, Qt::LeftButton);
    for (int moves = 0; moves < 3; ++moves)
        mouse(window, anyPoint(window), QEvent::MouseMove, Qt::LeftButton);
    mouse(window, anyPoint(window), QEvent::MouseButtonRelease, Qt::LeftButton);
    return true;
}

bool RandomUser::dropOn(ZEBFrameWindow& window) {
    auto* list = anyWidget<QAbstractItemView>(window);
    if (!list || !list->viewport()->acceptDrops()) return false;

    // A new folder can be dragged without any icon or record at hand, so it is the choice when
    // neither below is taken.
    std::shared_ptr<QMimeData> dragged = std::make_shared<ZEBNewFolderDragItem>();
    const auto* source = dynamic_cast<AFolderWindow*>(anyOf(ZEBFrameWindow::openWindows()));
    const auto icon = source ? source->container()->selectedIcon() : std::nullopt;
    // The newest records are the user's own.
    const auto rec = FetchItem(ItemDb()->numRecs() - below(oneIn(4) ? ItemDb()->numRecs() : 10));
    // With 500 records, `rec` is one of 491 to 500 three times in four, and otherwise any of 1 to
    // 500. A selected icon is preferred two times in three; failing that, a record that was found
    // is dropped four times in five.
    if (icon && !oneIn(3)) {
        dragged = std::make_shared<AFolderIconDragItem>(*icon);
    } else if (rec && !oneIn(5)) {
        dragged = std::make_shared<ZEBRecDragItem>(*rec);
    }
    note("drops " + dragged->formats().value(0) + " " + dragged->data(dragged->formats().value(0)).left(30));

    const Qt::DropAction action = oneIn(2) ? Qt::MoveAction : Qt::CopyAction;
    // The events run later, so the copy of the shared pointer in this lambda keeps the dragged
    // data alive until then, while the events themselves hold only a plain pointer to it.
    events_.push_back([=, target = QPointer(list->viewport()), point = anyPoint(*list->viewport())] {
        QDragEnterEvent enter(point, action, dragged.get(), Qt::LeftButton, {});
        QDragMoveEvent move(point, action, dragged.get(), Qt::LeftButton, {});
        QDropEvent drop(point, action, dragged.get(), Qt::LeftButton, {});
        // Qt sends these three in this order, and a refusal ends the drag, so no drop follows an
        // enter or move that was not accepted. The target is checked each time, since handling one
        // event may destroy it.
        for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop}) {
            if (!target || !QApplication::sendEvent(target, event) || !event->isAccepted()) return;
        }
    });
    return true;
}

bool RandomUser::resize(ZEBFrameWindow& window) {
    note("resizes");
    // The width is drawn in a statement of its own because C++ does not fix the order in which a
    // call's arguments are worked out; the same draws thus give the same size.
    const int width = below(900);
    window.resize(width, below(700));
    return true;
}

bool RandomUser::save(ZEBFrameWindow& window) {
    for (QAbstractButton* button : UsableWidgets<QAbstractButton>(window)) {
        // Takes the first visible, enabled button with either command, in the order in which the
        // buttons were made.
        if (WindowId(button) != CMD_SAVE && WindowId(button) != CMD_OK) continue;
        note("saves");
        click(*button, button->rect().center());
        return true;
    }
    return false;
}

bool RandomUser::close(ZEBFrameWindow& window) {
    note("closes");
    events_.push_back([window = QPointer(&window)] {
        // Nothing is closed while a modal window is up, as a user could not reach the windows
        // behind it. The check is made when the step runs, because an earlier step may have opened
        // one.
        if (window && !QApplication::activeModalWidget()) window->close();
    });
    return true;
}
