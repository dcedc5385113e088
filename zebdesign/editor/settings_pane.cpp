/*
 * Builds a scrolling column of editors and passes what the user enters to the setters given with
 * each row. refill() makes a new page and has fill_ add the rows to it; a change goes from the
 * editor's signal to the setter, then to changed_, and on to another refill() if other rows depend
 * on it. The add functions write to the page that refill() made last, so they belong inside fill_.
 * Editors get their first value before their signal is connected, so building a row reports no
 * change.
 */
#include "zebdesign/editor/settings_pane.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/window_id.h"

namespace {

constexpr int largestNumber = 9999;
constexpr int longestText = 255;
constexpr int narrowestChoice = 12;
constexpr int headingSpace = 8;

/// Leaves the wheel to the pane, so that scrolling past a number does not change it.
class NumberBox : public QSpinBox {
protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

}  // namespace

ChoiceLoader Choices(NamedValues entries) {
    return [entries = std::move(entries)](ZEBComboBox& combo) {
        for (const auto& [text, value] : entries) combo.addAsLastWithHandle(text, static_cast<Handle>(value));
    };
}

SettingsPane::SettingsPane(std::function<void(SettingsPane&)> fill, std::function<void()> changed)
    : fill_(std::move(fill)), changed_(std::move(changed)) {
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
}

void SettingsPane::clear() {
    // Must come first, while the editors and what they edit still exist.
    finishEditing();
    QWidget* old = takeWidget();
    if (!old) return;
    // One of its rows may be what asked for this.
    old->setParent(this);
    // Deletion waits for the event loop, since a signal of one of these editors may still be
    // running. Until then the pane owns the page, and takes it along if it is destroyed sooner.
    old->deleteLater();
}

void SettingsPane::refill() {
    // Taken before clear(), which removes the page and its focus. The row is remembered by its
    // label, because the widget itself will be replaced.
    const QWidget* focus = window()->focusWidget();
    const ZEBString focusedRow = focus && isAncestorOf(focus) ? focus->accessibleName() : ZEBString();
    const int scrolled = verticalScrollBar()->value();
    clear();

    auto* page = new QWidget;
    rows_ = new QFormLayout(page);
    fill_(*this);
    setWidget(page);
    page->show();
    // Without a focused row that has a label, the scroll position is not restored either.
    if (focusedRow.isEmpty()) return;

    verticalScrollBar()->setValue(scrolled);
    for (QWidget* row : page->findChildren<QWidget*>()) {
        // Where two rows have the same label, the first one found gets the focus.
        if (row->accessibleName() == focusedRow) return row->setFocus();
    }
}

void SettingsPane::finishEditing() {
    QWidget* focus = window()->focusWidget();
    if (!focus || !isAncestorOf(focus)) return;
    // Number boxes do not report while the user types, so the text has to be read here, which
    // emits valueChanged if the number is new.
    if (auto* box = dynamic_cast<QSpinBox*>(focus)) return box->interpretText();
    // The editor of a list's row hands its text over when it loses the focus.
    if (auto* list = FindEnclosing<QListWidget>(focus)) return list->setFocus();
    // Rows made by addText() have already handed over each keystroke; this serves line edits that
    // wait for the end of editing.
    if (auto* entry = dynamic_cast<QLineEdit*>(focus)) Q_EMIT entry->editingFinished();
}

void SettingsPane::focusFirstRow() {
    // Looks at direct children only, which passes over the line edits inside number boxes. The
    // pane must have a page by now.
    if (auto* first = widget()->findChild<QLineEdit*>({}, Qt::FindDirectChildrenOnly)) {
        first->setFocus();
        first->selectAll();
    }
}

void SettingsPane::noteChange(Affects affects) {
    // Comes before refill(), so that the new rows show whatever this call has altered.
    changed_();
    if (affects == Affects::others) refill();
}

void SettingsPane::addRow(const ZEBString& label, QWidget* editor) {
    // refill() finds the focused row again by this name.
    if (!label.isEmpty()) editor->setAccessibleName(label);
    rows_->addRow(label, editor);
}

void SettingsPane::addHeading(const ZEBString& text) {
    auto* heading = new QLabel(text);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    if (rows_->rowCount() > 0) heading->setContentsMargins(0, headingSpace, 0, 0);
    rows_->addRow(heading);
}

void SettingsPane::addNote(const ZEBString& text) {
    auto* note = new QLabel(text);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    rows_->addRow(note);
}

QLineEdit* SettingsPane::addText(const ZEBString& label, const ZEBString& value,
                                 std::function<void(const ZEBString&)> set) {
    auto* entry = new QLineEdit(value);
    // A lower limit would cut the present text: one of 300 characters gets a limit of 300, not
    // 255.
    entry->setMaxLength(std::max<int>(longestText, static_cast<int>(value.size())));
    entry->setCursorPosition(0);
    // textEdited is emitted for the user's edits only, not when the program sets the text.
    connect(entry, &QLineEdit::textEdited, this, [this, set = std::move(set)](const ZEBString& text) {
        set(text);
        noteChange();
    });
    addRow(label, entry);
    return entry;
}

void SettingsPane::addNumber(const ZEBString& label, int value, std::function<void(int)> set, int minimum) {
    auto* box = new NumberBox;
    // Widened to include the present value, which setValue() would otherwise change: 12000 stays
    // 12000 although the usual limit is 9999.
    box->setRange(std::min(minimum, value), std::max(largestNumber, value));
    box->setValue(value);
    // Typing 250 reports one change when it is finished, rather than 2, 25 and 250.
    box->setKeyboardTracking(false);
    // Takes the focus by click and Tab but not by the wheel.
    box->setFocusPolicy(Qt::StrongFocus);
    connect(box, &QSpinBox::valueChanged, this, [this, set = std::move(set)](int number) {
        set(number);
        noteChange();
    });
    addRow(label, box);
}

void SettingsPane::addChoice(const ZEBString& label, const ChoiceLoader& load, int value,
                             std::function<void(int)> set, Affects affects) {
    auto* combo = new ZEBComboBox(InLayout(rows_->parentWidget(), 0));
    combo->zeroIsNoSelection = false;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(narrowestChoice);
    load(*combo);
    const auto handle = static_cast<Handle>(value);
    // A value that is not in the list must still be shown, or the row would misstate the control:
    // 13 appears as "<#13>".
    if (combo->locateHandle(handle) < 0)
        combo->addAsLastWithHandle(value == 0 ? "<Not Set>" : ZEBString("<#%1>").arg(value), handle);
    combo->setValue(handle);
    combo->onSelect([this, combo, affects, set = std::move(set), shown = std::make_shared<Handle>(handle)] {
        // exchange() stores the new handle and returns the one before, so choosing the same entry
        // again ends here. After this line shown holds the new handle, which goes to the setter.
        if (std::exchange(*shown, combo->selectedHandle()) == combo->selectedHandle()) return;
        set(static_cast<int>(*shown));
        noteChange(affects);
    });
    addRow(label, combo);
}

void SettingsPane::addFlag(const ZEBString& text, bool value, std::function<void(bool)> set,
                           Affects affects) {
    auto* box = new QCheckBox(text);
    box->setAccessibleName(text);
    box->setChecked(value);
    connect(box, &QCheckBox::clicked, this, [this, affects, set = std::move(set)](bool on) {
        set(on);
        noteChange(affects);
    });
    rows_->addRow(box);
}

void SettingsPane::addButton(const ZEBString& label, const ZEBString& text, std::function<bool()> run) {
    auto* button = new QPushButton(text);
    button->setAccessibleName(text);
    connect(button, &QPushButton::clicked, this, [this, run = std::move(run)] {
        // Whatever run has changed may show in any row, so all are made anew; if it answers false,
        // nothing is reported.
        if (run()) noteChange(Affects::others);
    });
    addRow(label, button);
}
