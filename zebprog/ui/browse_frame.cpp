#include "zebprog/ui/browse_frame.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "zebprog/core/program.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/dialog.h"
#include "zebprog/ui/tool_bar.h"
#include "zebprog/ui/window_id.h"

namespace {

constexpr int recordToolBarId = 1501;
constexpr QMargins bottomMargins(9, 4, 9, 5);

/// Each group is set off from the one before.
const std::vector<std::vector<CommandId>> toolBarGroups = {
    {CMD_FIRST, CMD_PREV, CMD_NEXT, CMD_LAST},
    {CMD_PREV_MONTH, CMD_PREV_DAY, CMD_NEXT_DAY, CMD_NEXT_MONTH},
    {CMD_NEW, CMD_SAVE, CMD_COPY, CMD_DELETE, CMD_UNDELETE},
    {CMD_FIND, CMD_CATEGORIZE_PRESSED},
    {CMD_PRINT_PRESSED, CMD_PREVIEW_PRESSED},
};

/// From left to right. Those that the window does not offer are left out.
std::vector<DialogButton> PushButtons(std::uint32_t options, BrowseMode mode) {
    const DialogButton close = {CMD_CANCEL, "Close"};
    const DialogButton clear = {CMD_CLEAR_CONDITIONS, "Clear"};
    const DialogButton advanced = {CMD_ADVANCED_SEARCH, "Advanced..."};
    if (options & BROWSE_OK_BUTTON) return {{CMD_OK, "OK"}, clear, {CMD_CANCEL, "Cancel"}};
    if (options & BROWSE_FIND_ONE) return {{CMD_FIRST, "Open"}, close};
    if (options & BROWSE_FIND_FORM) {
        return {{CMD_SHOW_RESULTS, "Show Results"},
                {CMD_FIND_RESULTS, "Results to Folder"},
                advanced,
                clear,
                close};
    }
    if (options & BROWSE_PRINT_FORM) return {{CMD_PRINT, "Print"}, {CMD_PREVIEW, "Preview"}, advanced, close};
    if (mode == BrowseMode::subRecord || mode == BrowseMode::subView) return OkCancelButtons();
    if (mode == BrowseMode::record) return {{CMD_SAVE, "Save"}, close};
    return {close};
}

QFrame* NewRule() {
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return rule;
}

}  // namespace

ZEBBrowseFrame::ZEBBrowseFrame(ZEBDialog& window, std::uint32_t options, BrowseMode mode)
    : QWidget(&window),
      forms_(new QVBoxLayout),
      noForm_(new QLabel("There is no view for this kind of record.")),
      bottom_(new QWidget),
      status_(new QLabel) {
    auto* holder = new QWidget;
    holder->setLayout(forms_);
    forms_->setContentsMargins({});
    forms_->addWidget(noForm_);
    noForm_->setAlignment(Qt::AlignCenter);

    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(holder);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(area);
    column->addWidget(NewRule());
    column->addWidget(bottom_);

    addToolBar(window, options, mode);
    addButtons(window, options, mode);
    window.setCentralWidget(this);
}

void ZEBBrowseFrame::addToolBar(ZEBDialog& window, std::uint32_t options, BrowseMode mode) {
    const ZEBProgram* program = ZEBProgram::current();
    if (program && !program->showToolBars) return;

    std::vector<std::vector<CommandId>> groups = toolBarGroups;
    // Windows on records bring a tool bar of their own for help.
    if (mode == BrowseMode::form && (options & BROWSE_HELP_BUTTON)) groups.push_back({CMD_CONTEXT_HELP});
    for (auto& group : groups) {
        std::erase_if(group, [&](CommandId id) {
            return !BrowseOffers(options, mode, id) || (id == CMD_SAVE && mode == BrowseMode::show);
        });
        if (group.empty()) continue;
        if (toolBar_) {
            toolBar_->addSeparator();
        } else {
            toolBar_ = new ZEBToolBar(&window, recordToolBarId);
        }
        for (const CommandId id : group) toolBar_->addButton(id);
    }
}

void ZEBBrowseFrame::addButtons(ZEBDialog& window, std::uint32_t options, BrowseMode mode) {
    auto* line = new QHBoxLayout(bottom_);
    line->setContentsMargins(bottomMargins);
    line->addWidget(status_, 1);
    status_->setTextFormat(Qt::PlainText);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (!(options & BROWSE_STATUS_LINE)) status_->setMaximumHeight(0);

    const std::vector<DialogButton> buttons = PushButtons(options, mode);
    // Where Enter would store, print or close, it only moves on to the next control.
    const bool hasDefault =
        buttons.size() > 1 && mode != BrowseMode::record && !(options & BROWSE_PRINT_FORM);
    const CommandId defaultCommand = hasDefault ? buttons.front().id : 0;
    window.setDefaultCommand(defaultCommand);
    for (const auto& [id, text] : buttons) {
        if (!BrowseOffers(options, mode, id) || (id == CMD_CANCEL && !(options & BROWSE_CLOSE_BUTTON)))
            continue;
        auto* button = new ZEBPushButton(InLayout(bottom_, id), text);
        button->setDefault(id == defaultCommand);
        // A click leaves the cursor in the field that is being edited.
        button->setFocusPolicy(Qt::TabFocus);
        line->addWidget(button);
    }
}

void ZEBBrowseFrame::showForm(QWidget* form) {
    if (form && forms_->indexOf(form) < 0) forms_->addWidget(form);
    if (!form) form = noForm_;
    for (int index = 0; index < forms_->count(); ++index) {
        QWidget* each = forms_->itemAt(index)->widget();
        each->setVisible(each == form);
    }
}

QWidget* ZEBBrowseFrame::button(CommandId id) const {
    QWidget* found = toolBar_ ? toolBar_->button(id) : nullptr;
    return found ? found : FindChild<ZEBPushButton>(bottom_, id);
}
