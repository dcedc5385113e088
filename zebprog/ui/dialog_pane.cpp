/*
 * Lays a dialog template out as a grid and puts the controls into it as they are made. The
 * constructor makes a row with a label for each template entry; adopt() then looks a control's id
 * up, first among the rows and then among their buttons, and places it in the grid. A row's index
 * in rows_ is also its grid line, so rows are only added at the end. Each adoption renews the tab
 * order, which is gathered from the rows, the panes nested in them and the bottom strip.
 */
#include "zebprog/ui/dialog_pane.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

#include "zebprog/core/check.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/window_id.h"

namespace {

// columnCount is also the span of a row that takes the whole width. From controlColumn on, the
// span is 3 - 1 = 2.
enum Column { labelColumn, controlColumn, buttonColumn, columnCount };

constexpr int controlColumnWidth = 220;
/// Above 0, so that a tall control takes the spare height before the gap below the rows does.
constexpr int tallRowStretch = 1;
/// Lines a label up with the first line of a tall control.
constexpr int tallLabelIndent = 4;

// True for Expanding and MinimumExpanding, which carry the expand flag, and false for Fixed and
// Preferred.
bool IsTall(const QWidget& control) {
    return control.sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
}

}  // namespace

ZEBDialogPane::ZEBDialogPane(const DialogTemplate& dialog, QWidget* parent)
    : QWidget(parent), column_(new QVBoxLayout(this)), grid_(new QGridLayout) {
    column_->addLayout(grid_);
    column_->addStretch();
    grid_->setColumnStretch(controlColumn, 1);
    for (const DialogRow& row : dialog.rows) addRow(row);
}

// Looks no deeper than the direct children, so a pane further down is not taken for the window's
// own.
ZEBDialogPane* ZEBDialogPane::of(QWidget* window) {
    if (!window) return nullptr;
    if (auto* pane = dynamic_cast<ZEBDialogPane*>(window)) return pane;
    for (QObject* child : window->children()) {
        if (auto* pane = dynamic_cast<ZEBDialogPane*>(child)) return pane;
    }
    return nullptr;
}

void ZEBDialogPane::addRow(const DialogRow& entry) {
    // Read before the push, so that it is the index of the new row.
    const int line = static_cast<int>(rows_.size());
    auto* label = new QLabel(entry.text, this);
    label->setTextFormat(Qt::PlainText);
    SetWindowId(label, entry.label);
    rows_.push_back({.entry = entry, .label = label});
    // The label of a row with a control stays hidden and outside the grid until adoptControl()
    // needs it. A group box or button shows the row's text itself, and then the label is never
    // shown.
    if (entry.control) {
        label->hide();
    } else {
        label->setWordWrap(true);
        grid_->addWidget(label, line, labelColumn, 1, columnCount);
    }
}

QLabel* ZEBDialogPane::adopt(QWidget* control, int id) {
    // A row's button may have the id of the row's label, but never that of a control.
    const auto row = std::ranges::find(rows_, id, [](const Row& each) { return each.entry.control; });
    QLabel* label = nullptr;
    // An id that no row or button has is reported, and the control still gets a place: a new row
    // without text below the others.
    if (row != rows_.end()) {
        label = adoptControl(static_cast<int>(row - rows_.begin()), control);
    } else if (!Check(adoptButton(control, id), "DialogRow != NULL", "The dialog has no such control")) {
        addRow({.control = id});
        adoptControl(static_cast<int>(rows_.size()) - 1, control);
    }
    // Controls may be made in another order than their rows, so the whole chain is linked again
    // each time.
    updateTabOrder();
    return label;
}

// Controls that carry the row's text themselves are dealt with first and give null. What is left
// gets the row's label beside it.
QLabel* ZEBDialogPane::adoptControl(int line, QWidget* control) {
    Row& row = rows_[line];
    row.control = control;
    if (auto* box = dynamic_cast<QGroupBox*>(control)) {
        box->setTitle(row.entry.text);
        grid_->addWidget(box, line, labelColumn, 1, columnCount);
        return nullptr;
    }
    if (auto* button = dynamic_cast<QAbstractButton*>(control)) {
        button->setText(row.entry.text);
        // Spans the control and button columns. The alignment keeps the button at its own width
        // instead of stretching it over both.
        grid_->addWidget(button, line, controlColumn, 1, columnCount - controlColumn, Qt::AlignLeft);
        return nullptr;
    }
    // Without a label id the static text is the row's whole content. With one it is treated as a
    // control and has the label next to it.
    if (auto* text = dynamic_cast<QLabel*>(control); text && !row.entry.label) {
        text->setText(row.entry.text);
        text->setWordWrap(true);
        grid_->addWidget(text, line, labelColumn, 1, columnCount);
        return nullptr;
    }

    // Set only once a labelled control comes, so that a dialog of boxes and buttons alone is not
    // widened.
    grid_->setColumnMinimumWidth(controlColumn, controlColumnWidth);
    // A row with buttons leaves the last column free for them; adoptButton() fills it.
    grid_->addWidget(control, line, controlColumn, 1, row.entry.buttons.empty() ? 2 : 1);
    grid_->addWidget(row.label, line, labelColumn);
    if (IsTall(*control)) {
        grid_->setRowStretch(line, tallRowStretch);
        // The spacer below the grid has stretch 0, so with 1 the grid gets the spare height, and
        // inside it the tall rows do.
        column_->setStretchFactor(grid_, tallRowStretch);
        row.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row.label->setContentsMargins(0, tallLabelIndent, 0, 0);
    }
    // With a buddy, a mnemonic in the label's text moves the focus to the control.
    row.label->setBuddy(control);
    row.label->show();
    return row.label;
}

// The first row that lists the id wins. `line` counts along with the loop, because it is needed as
// the grid line.
bool ZEBDialogPane::adoptButton(QWidget* button, int id) {
    for (int line = 0; Row & row : rows_) {
        const auto entry = std::ranges::find(row.entry.buttons, id, &DialogButton::id);
        if (entry == row.entry.buttons.end()) {
            ++line;
            continue;
        }
        // Made with the row's first button. Later ones go below it in the order in which they are
        // adopted.
        if (!row.buttonBox) {
            row.buttonBox = new QVBoxLayout;
            grid_->addLayout(row.buttonBox, line, buttonColumn, Qt::AlignTop);
        }
        if (auto* captioned = dynamic_cast<QAbstractButton*>(button)) captioned->setText(entry->text);
        row.buttonBox->addWidget(button);
        row.buttons.emplace_back(button);
        return true;
    }
    return false;
}

// The first button becomes the default one, and the stretch before them pushes all to the right.
// The strip enters the tab order at the next updateTabOrder().
void ZEBDialogPane::addBottomButtons(const std::vector<DialogButton>& buttons) {
    if (buttons.empty()) return;
    bottom_ = new QWidget(this);
    auto* line = new QHBoxLayout(bottom_);
    line->setContentsMargins({});
    line->addStretch();
    for (const auto& [id, text] : buttons) {
        auto* button = new ZEBPushButton(InLayout(bottom_, id), text);
        button->setDefault(id == buttons.front().id);
        line->addWidget(button);
    }
    column_->addWidget(bottom_);
}

// Takes the buttons along as children. The guarded pointer then turns null, so tabStops() passes
// over the strip and a second call does nothing.
void ZEBDialogPane::removeBottomButtons() {
    delete bottom_;
}

std::vector<QWidget*> ZEBDialogPane::tabStops() const {
    std::vector<QWidget*> stops;
    for (const Row& row : rows_) {
        if (row.control) {
            stops.push_back(row.control);
            if (const auto* inner = FindChild<ZEBDialogPane>(row.control, 0)) {
                std::ranges::copy(inner->tabStops(), std::back_inserter(stops));
            }
        }
        stops.insert(stops.end(), row.buttons.begin(), row.buttons.end());
    }
    if (bottom_) std::ranges::copy(bottom_->findChildren<QWidget*>(), std::back_inserter(stops));
    // Drops buttons that were deleted since their adoption, whose guarded pointers are null, and
    // whatever Tab cannot reach, such as plain labels.
    std::erase_if(stops, [](QWidget* stop) { return !stop || !(stop->focusPolicy() & Qt::TabFocus); });
    return stops;
}

void ZEBDialogPane::updateTabOrder() {
    const std::vector<QWidget*> stops = tabStops();
    // Links neighbours: a, b, c gives (a, b) and (b, c). Starting at 1 also copes with an empty
    // list, where size() - 1 would wrap around.
    for (std::size_t next = 1; next < stops.size(); ++next) setTabOrder(stops[next - 1], stops[next]);
}

void ZEBDialogPane::focusFirstControl() {
    const std::vector<QWidget*> stops = tabStops();
    const auto first = std::ranges::find_if(stops, &QWidget::isEnabled);
    if (first != stops.end()) (*first)->setFocus(Qt::TabFocusReason);
}
