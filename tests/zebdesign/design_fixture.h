/*
 * Lets a test work the form and report editor purely through its window: settings are found by
 * label, text is typed, menu entries are triggered and buttons clicked. Editor is a thin handle on
 * a window that it does not own. WithEditor registers a test's steps for a window title and then
 * executes the function that opens that window; the steps are handed an Editor made for it. The
 * steps have to be registered before the function is executed, and run keeps that order.
 */
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "tests/support/form_fixture.h"
#include "tests/support/starter_fixture.h"
#include "zebdesign/editor/design_window.h"
#include "zebitems/model/folder/folder.h"

/// Works the editor's window as a user does.
class Editor {
public:
    explicit Editor(ZEBFrameWindow& editorWindow) : window(editorWindow) {}

    /// The setting with that label, or the button with that text. Throws when there is none.
    template <class Widget = QWidget>
    Widget& setting(const ZEBString& label) const {
        // The first visible match of the asked class wins. Hidden widgets are passed over, so a
        // label is looked up only among the settings on show at the moment.
        for (Widget* widget : window.findChildren<Widget*>()) {
            if (widget->isVisible() && widget->accessibleName() == label) return *widget;
        }
        throw std::runtime_error("There is no setting " + label.toStdString());
    }
    bool has(const ZEBString& label) const {
        // Looks at widgets of every class, so true here does not promise that setting with a
        // narrower class finds one.
        return std::ranges::any_of(window.findChildren<QWidget*>(), [&](const QWidget* widget) {
            return widget->isVisible() && widget->accessibleName() == label;
        });
    }

    void type(const ZEBString& label, const ZEBString& text) const { Type(setting(label), text); }
    int number(const ZEBString& label) const { return setting<QSpinBox>(label).value(); }
    void choose(const ZEBString& label, const ZEBString& text) const {
        constexpr int borrowedId = 9999;
        // Choose finds its combo box by window id, so the box borrows one for the call. The choice
        // may destroy the box, in which case the QPointer is null and there is no id to put back.
        const QPointer<QComboBox> combo = &setting<QComboBox>(label);
        SetWindowId(combo, borrowedId);
        Choose(window, borrowedId, text);
        if (combo) SetWindowId(combo, 0);
        Settle();
    }

    /// The entries of the Add menu and its submenus.
    QList<QAction*> offers() const {
        QList<QAction*> found =
            Control<QPushButton>(window, CMD_ADD_CONTROL).menu()->findChildren<QAction*>();
        // An action that merely opens a submenu is dropped; the submenu's own actions were found
        // by the recursive search.
        found.removeIf([](const QAction* action) { return action->menu(); });
        return found;
    }
    /// Types the label wherever the focus then is.
    void add(const ZEBString& offer, const ZEBString& label = {}) const {
        const auto all = offers();
        const auto found = std::ranges::find(all, offer, &QAction::text);
        if (found == all.end()) throw std::runtime_error("The Add menu lacks " + offer.toStdString());
        (*found)->trigger();
        Settle();
        if (!label.isEmpty()) QTest::keyClicks(window.focusWidget(), label);
    }

    QListWidget& list() const { return Control<QListWidget>(window, DESIGN_CONTROLS_ID); }
    void select(const ZEBString& start) const {
        // Takes the first entry that begins with the text, ignoring case, so a short start can
        // also match a longer entry above the one that is meant.
        list().setCurrentItem(list().findItems(start, Qt::MatchStartsWith).value(0));
        Settle();
    }
    void save() const { PressKey(window, Qt::Key_S, Qt::ControlModifier); }
    void close() const { Click(window, CMD_CANCEL); }
    void saveAndClose() const {
        save();
        close();
    }

    // Not owned. An Editor is usable only while the window lives.
    ZEBFrameWindow& window;
};

/// The editor, opened through the dispatcher and the loaded modules, in a fixture with a driver `ui`.
template <class Base>
class WithEditor : public Base {
protected:
    using Steps = std::function<void(const Editor&)>;

    void whenEditing(const ZEBString& title, const Steps& steps) {
        // The steps are copied into the handler, which may run after the argument is gone. What
        // they capture by reference must still outlive the window.
        this->ui.when(title, [steps](ZEBFrameWindow& window) { steps(Editor(window)); });
    }
    void run(const ZEBFunctionOptions& function, const ZEBString& title, const Steps& steps) {
        whenEditing(title, steps);
        // Tests check the outcome straight after this call, so they count on the steps having run
        // by the time it returns.
        function.executeFunction(nullptr, nullptr, nullptr);
    }
    void designView(RecNum number, const Steps& steps) {
        run({designViewFunction, {.viewNum = number}}, "Design Form", steps);
    }
    void designReport(RecNum number, const Steps& steps) {
        run({designReportFunction, {.recNum = number}}, "Design Report", steps);
    }

    static RecNum viewOf(const ZEBString& type) {
        return ZEBItemDef::find(ZEBItemDef::getDefType(type))->viewNum();
    }
    /// What the icons of that name in a folder run.
    static std::vector<ZEBFunctionOptions> icons(RecNum folderNum, const ZEBString& name) {
        // Equal names are all kept, in folder order, so that a test can prove by the size that an
        // icon exists exactly once.
        std::vector<ZEBFunctionOptions> found;
        const auto holder = FetchItem<AFolder>(folderNum);
        for (const AFolderSubItem& icon : holder->icons) {
            if (icon.name == name) found.push_back(icon.functionOptions);
        }
        return found;
    }
};
