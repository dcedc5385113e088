// Opens everything that a new user's folders and forms lead to.

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <set>

#include "tests/host/program_fixture.h"
#include "tests/support/message_log.h"
#include "tests/support/ui_driver.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/ui/calendar/calendar_canvas.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/view_window.h"

namespace {

/// Buttons that leave the window, or the record or day that it shows.
const std::set<CommandId> leavingCommands{CMD_OK,   CMD_CANCEL, CMD_FIRST, CMD_PREV, CMD_NEXT,
                                          CMD_LAST, CMD_NEW,    CMD_SAVE,  CMD_COPY, CMD_DELETE};
/// Buttons that open the same window whatever the form.
const std::set<CommandId> commonCommands{CMD_CONTEXT_HELP, CMD_CATEGORIZE_PRESSED, CMD_SHOW_FIND_FOLDER,
                                         CMD_ADVANCED_SEARCH};

// A label whose horizontal policy is Ignored has given up its claim to a width, so it passes at
// any size. A wrapped text is measured by the height it needs at its present width. Any other must
// fit its hinted width and the height of one line of its font.
bool TextFits(const QLabel& label) {
    if (label.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) return true;
    if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
    return label.sizeHint().width() <= label.width() && label.fontMetrics().height() <= label.height();
}

// Buttons other than push buttons are compared by hinted width alone.
bool TextFits(const QAbstractButton& button) {
    if (!dynamic_cast<const QPushButton*>(&button)) return button.sizeHint().width() <= button.width();
    // A push button's own wish is a generous standard width.
    constexpr QSize frame(8, 4);
    // TextShowMnemonic keeps the & of an Alt letter out of the measure. A text of 60 by 15 pixels
    // needs a button of at least 68 by 19.
    const QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()) + frame;
    return needed.width() <= button.width() && needed.height() <= button.height();
}

/// What is wrong with the texts in a window.
QStringList FlawsOf(const ZEBFrameWindow& window) {
    QStringList flaws;
    std::map<QKeySequence, QString> altKeys;
    // The first text to claim a letter keeps it, since emplace leaves an existing entry alone.
    // With '&Save' seen before '&Sort', the flaw is noted against '&Sort' and names '&Save' as the
    // holder. Texts without a letter are passed over.
    const auto takeAltKey = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty() || altKeys.emplace(key, text).second) return;
        flaws << "'" + text + "' has the Alt letter of '" + altKeys[key] + "'";
    };
    if (window.menuWidget()) {
        for (const QAction* menu : window.menuWidget()->actions()) takeAltKey(menu->text());
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also returns what lies in windows owned by this one; those have texts and
        // Alt letters of their own.
        if (!widget->isVisible() || widget->window() != &window) continue;
        if (const auto* label = dynamic_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            // Only with a buddy does a label's & make an Alt letter; without one there is nothing
            // to clash.
            if (label->buddy()) takeAltKey(label->text());
            if (!TextFits(*label)) flaws << "'" + label->text() + "' does not fit";
        } else if (const auto* button = dynamic_cast<const QAbstractButton*>(widget)) {
            takeAltKey(button->text());
            if (!button->text().isEmpty() && !TextFits(*button))
                flaws << "'" + button->text() + "' does not fit";
        } else if (const auto* box = dynamic_cast<const QGroupBox*>(widget)) {
            takeAltKey(box->title());
        }
    }
    return flaws;
}

// Walks the program depth first: visit() works through one window, follow() does one action there
// and calls visit() on what it opens. Faults are collected with the path or window where they
// arose, so one run reports them all instead of ending at the first.
class Tour : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        start();
        // Set after start(), so messages from starting up are not collected. Every message is
        // answered with No, and only the two kinds tested here count as faults.
        ZEBMsg::setHandler([this](const Message& message) {
            if (message.text.contains("Unknown function") || message.text.contains("program exception")) {
                faults << path_.join(" > ") + ": " + message.text;
            }
            return MSG_NO;
        });
        SetCheckHandler(
            [this](const FailedCheck& check) { faults << path_.join(" > ") + ": " + check.expression; });
    }

    /// Looks at a window, opens each of its icons or presses each of its buttons, and visits what that opens.
    void visit(ZEBFrameWindow& window) {
        // Must come before any action, because follow() visits every open window that is not in
        // this list and would enter this one again.
        visited_ << &window;
        const QPointer<ZEBFrameWindow> alive = &window;
        // A window can be dismissed before it is deleted, so the pointer alone does not tell.
        const auto isOpen = [&] { return alive && !alive->isDismissed(); };
        settle();
        for (const QString& flaw : FlawsOf(window)) faults << nameOf(window) + ": " + flaw;

        if (auto* folder = dynamic_cast<AFolderWindow*>(&window)) return openIcons(*folder);
        for (auto* month : UsableWidgets<ZEBCalendarCanvas>(window)) {
            follow("Today", [month] { QTest::keyClick(month, Qt::Key_Return); });
        }
        while (isOpen() && pressNextButton(window)) {
        }
        // Once the record is stored, nameOf() says "(stored)" instead of "(new)", so the same
        // buttons count as not yet pressed and get a second round.
        if (isOpen() && storeSample(window)) {
            while (isOpen() && pressNextButton(window)) {
            }
        }
        // Tells follow() that buttons may be left over, so that it opens the window again.
        wasCutShort_ = !isOpen();
    }

    QStringList faults;
    std::set<RecNum> foldersSeen;
    std::set<RecNum> viewsSeen;

private:
    static void settle() {
        Settle();
        EXPECT_TRUE(WaitUntil([] { return !AnyListIsLoading(); }));
    }

    /// The same for windows that have the same controls.
    QString nameOf(ZEBFrameWindow& window) {
        // Besides building the name, this enters the form in viewsSeen, which the test checks at
        // the end.
        const auto* browse = dynamic_cast<ZEBRecBrowse*>(&window);
        if (!browse) return window.title();
        const auto* form = AGeneralItemView::of(browse->curView());
        if (form) viewsSeen.insert(form->viewItem().recNum);
        return window.title() + " of " + (form ? form->viewItem().name : browse->curRec()->recDef()->name()) +
               (browse->curRec()->recNum ? " (stored)" : " (new)");
    }

    /// Does `action` and visits the windows that it opens; again as long as a button closes one early.
    void follow(const QString& name, const std::function<void()>& action) {
        path_ << name;
        bool again = false;
        // Visits at most one window and then returns, since a visit opens and closes windows and
        // the list being looped over may be out of date.
        const auto visitNewWindows = [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
            for (ZEBFrameWindow* window : ZEBFrameWindow::openWindows()) {
                if (visited_.contains(window)) continue;
                const QPointer<ZEBFrameWindow> alive = window;
                visit(*window);
                // The flag is cleared as it is read, or an outer follow() would take it for its
                // own window's.
                again |= std::exchange(wasCutShort_, false);
                if (alive) {
                    EXPECT_TRUE(alive->requestClose()) << path_.join(" > ").toStdString();
                }
                return true;
            }
            return false;
        };
        // This ends because pressed_ outlasts the window: each new round goes on with the buttons
        // that are left, until a visit finds its window still open.
        do {
            again = false;
            // A modal window is met from inside its own loop.
            QTimer timer;
            timer.callOnTimeout(visitNewWindows);
            timer.start();
            action();
            Settle();
            // Stopped before the loop below, whose visits run the event loop and would let this
            // timer start further visits inside them.
            timer.stop();
            while (visitNewWindows()) {
            }
        } while (again);
        path_.removeLast();
    }

    void openIcons(AFolderWindow& window) {
        // Folders can lead back to each other; entering each only once ends the walk.
        if (!foldersSeen.insert(window.folderNum()).second) return;
        AFolderContainer& icons = *window.container();
        // What an icon opens may add icons or, in the folder of found records, take them away.
        for (int row = 0, count = icons.count(); row < count && icons.item(row); ++row) {
            // The count is fixed beforehand, so icons added beyond it are not followed. If 5 icons
            // shrink to 3, item(3) is null and the loop ends early.
            follow(icons.item(row)->text(), [&] {
                // follow() may repeat this after a visit has taken the icon away.
                if (!icons.item(row)) return;
                icons.selectIcon(icons.item(row)->key);
                QTest::keyClick(&icons, Qt::Key_Return);
            });
        }
    }

    bool pressNextButton(ZEBFrameWindow& window) {
        const QString form = nameOf(window);
        for (QAbstractButton* button : UsableWidgets<QAbstractButton>(window)) {
            const int id = WindowId(button);
            // The leaving commands are skipped only outside the form itself; a button within a
            // ZEBViewWindow is pressed even if it has one of those numbers.
            if (id == 0 || (leavingCommands.contains(id) && !FindEnclosing<ZEBViewWindow>(button))) continue;
            // Common commands are named by window title, so they are pressed once per title;
            // others once per form, and separately for new and stored records.
            const QString name = (commonCommands.contains(id) ? window.title() : form) + " [" +
                                 button->text() + button->toolTip() + " " + QString::number(id) + "]";
            if (!pressed_.insert(name).second) continue;

            // Gives buttons that work on a chosen row something to work on.
            for (auto* list : UsableWidgets<QAbstractItemView>(window)) {
                if (!list->currentIndex().isValid()) list->setCurrentIndex(list->model()->index(0, 0));
            }
            // The button may be gone with its window when follow() repeats the action, which then
            // does nothing.
            follow(name, [button = QPointer(button)] {
                if (button) button->click();
            });
            // The list of buttons may be stale after the visit, so the caller has to ask afresh.
            return true;
        }
        return false;
    }

    /// Saves the new record that the window shows, with a word in its first field, once for each form.
    bool storeSample(ZEBFrameWindow& window) {
        auto* browse = dynamic_cast<ZEBRecBrowse*>(&window);
        // The form's name shares pressed_ with the buttons' names, which differ by their bracketed
        // part. It is entered before the mode is looked at, so a form is tried once even if
        // nothing is saved.
        if (!browse || browse->curRec()->recNum != 0 || !pressed_.insert(nameOf(window)).second) return false;
        if (browse->mode() != BrowseMode::record && browse->mode() != BrowseMode::subRecord) return false;
        for (QLineEdit* field : UsableWidgets<QLineEdit>(window)) {
            if (field->isReadOnly() || !field->text().isEmpty()) continue;
            QTest::keyClicks(field, "Sample");
            break;
        }
        return browse->save() == RC_OK;
    }

    QStringList path_;
    // The pointers turn null when windows are deleted, so a new window at an old address is not
    // mistaken for a visited one.
    QList<QPointer<ZEBFrameWindow>> visited_;
    std::set<QString> pressed_;
    bool wasCutShort_ = false;
};

TEST_F(Tour, EveryIconAndButtonWorksAndEveryTextFitsWithAnAltLetterOfItsOwn) {
    std::map<RecNum, QString> formsWithButtons;
    for (const auto& rec : ZEBItemDef::find(itemViewType)->records()) {
        const auto& view = static_cast<const AItemViewItem&>(*rec);
        const auto isButton = [](const auto& control) {
            return control.controlType == CONTROL_TYPE_PUSHBUTTON;
        };
        // Only forms with a push button have to be reached by the tour.
        if (view.controls.findIf(isButton)) formsWithButtons[view.recNum] = view.name;
    }

    visit(*MainWindow());

    // A window visited by several ways reports the same flaw each time.
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    for (RecNum folder = mainFolderNum; folder <= jumpListFolderNum; ++folder) {
        EXPECT_TRUE(foldersSeen.contains(folder)) << "Nothing leads to folder " << folder;
    }
    for (const auto& [number, name] : formsWithButtons) {
        EXPECT_TRUE(viewsSeen.contains(number)) << "Nothing leads to the form " << name.toStdString();
    }
}

}  // namespace
