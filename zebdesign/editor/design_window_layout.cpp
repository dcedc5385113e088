// The widgets of the editor's window.
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>

#include "zebdesign/editor/design_window.h"
#include "zebdesign/editor/preview.h"
#include "zebdesign/editor/settings.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/pictures.h"
#include "zebprog/ui/window_id.h"

namespace {

// The three column widths add up to 220 + 390 + 610 = 1220, which leaves 20 of the window's 1240
// for margins and splitter handles. Change them together.
constexpr QSize windowSize(1240, 700);
constexpr int listWidth = 220;
constexpr int settingsWidth = 390;
constexpr int previewWidth = 610;

ZEBPushButton* MakeButton(QWidget* parent, CommandId id, const ZEBString& text) {
    auto* button = new ZEBPushButton(InLayout(parent, id), text);
    // The command's id also selects the picture, and a command without one shows only its text.
    if (FindPicture(id)) button->setIcon(LoadPicture(id));
    return button;
}

QWidget* Column(const ZEBString& heading, QWidget* content) {
    auto* column = new QWidget;
    auto* label = new QLabel(heading);
    // Only a heading with a mnemonic gets a buddy, because Alt and the letter then move the focus
    // to the content.
    if (heading.contains('&')) label->setBuddy(content);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->addWidget(label);
    // The stretch of 1 gives the content all the height that the heading does not need.
    layout->addWidget(content, 1);
    return column;
}

// The actions keep references to the offers, so the span must view storage that outlives the menu.
// The callback is copied into each action instead.
QMenu* MakeAddMenu(QWidget* parent, std::span<const Offer> offers,
                   const std::function<void(const Offer&)>& add) {
    auto* menu = new QMenu(parent);
    // The empty group name maps to the menu itself, so offers without a group land at the top
    // level.
    std::map<ZEBString, QMenu*> groups{{{}, menu}};
    for (const Offer& offer : offers) {
        // A reference to the map's slot, which is null for a group not met before. Filling it
        // through the reference lets later offers of that group reuse the submenu.
        QMenu*& group = groups[offer.group];
        if (!group) group = menu->addMenu(offer.group);
        // Queued, so that the menu has given the focus back before the new control's label takes it.
        QObject::connect(
            group->addAction(offer.text), &QAction::triggered, parent, [add, &offer] { add(offer); },
            Qt::QueuedConnection);
    }
    return menu;
}

}  // namespace

QLayout* DesignWindow::makeTopRow(Scope scope) {
    QWidget* parent = centralWidget();
    auto* row = new QHBoxLayout;
    row->addWidget(MakeButton(parent, CMD_SAVE, "&Save"));
    row->addWidget(MakeButton(parent, CMD_CANCEL, "&Close"));
    // With Scope::oneView chooser_ stays null, which showChooser takes as its sign to do nothing.
    if (scope == Scope::allViews) {
        chooser_ = new ZEBComboBox(InLayout(parent, DESIGN_CHOOSER_ID));
        // Handle 0 is the entry for a new design here, so it has to count as a real choice.
        chooser_->zeroIsNoSelection = false;
        chooser_->setMinimumWidth(listWidth);
        chooser_->onSelect([this] { editChosen(); });
        auto* label = new QLabel("&Go to");
        label->setBuddy(chooser_);
        row->addSpacing(fontMetrics().height());
        row->addWidget(label);
        row->addWidget(chooser_);
    }
    row->addStretch();
    row->addWidget(MakeButton(parent, CMD_HELP_GENERAL, "Help"));
    return row;
}

QWidget* DesignWindow::makeControlList() {
    list_ = new QListWidget;
    SetWindowId(list_, DESIGN_CONTROLS_ID);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Undoes the offset of the rows: row 3 is controls()[2]. Row 0, and the -1 that Qt sends when
    // no row is current, both select the view.
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { select(row > 0 ? design_->controls()[row - 1] : nullptr); });

    // Read once, while the window is built. That is enough because editChosen loads records of the
    // same definition, so a window for forms never switches to reports.
    const bool isReport = design_->view().isReport();
    QWidget* column = Column(isReport ? "C&ontrols" : "C&ontrols, in the Tab key's order", list_);
    auto* addButton = new QPushButton("&Add", column);
    SetWindowId(addButton, CMD_ADD_CONTROL);
    addButton->setMenu(MakeAddMenu(this, isReport ? ReportOffers() : FormOffers(),
                                   [this](const Offer& offer) { add(offer); }));

    auto* buttons = new QGridLayout;
    buttons->addWidget(addButton, 0, 0);
    buttons->addWidget(MakeButton(column, CMD_REMOVE_CONTROL, "&Remove"), 0, 1);
    buttons->addWidget(MakeButton(column, CMD_CONTROL_EARLIER, "&Earlier"), 1, 0);
    buttons->addWidget(MakeButton(column, CMD_CONTROL_LATER, "&Later"), 1, 1);
    // Column gives its widget a QVBoxLayout, so the cast holds. With another kind of layout there,
    // the reference cast would throw.
    dynamic_cast<QBoxLayout&>(*column->layout()).addLayout(buttons);
    return column;
}

QWidget* DesignWindow::makePreview() {
    // A click beside all controls relies on controlAt giving null, which selects the whole view.
    preview_ = new Preview([this](QPoint point) { select(design_->controlAt(point)); });
    SetWindowId(preview_, DESIGN_PREVIEW_ID);
    previewArea_ = new QScrollArea;
    previewArea_->setBackgroundRole(QPalette::Dark);
    // Keeps the scroll area itself out of the tab order; the preview's own focus is a separate
    // matter.
    previewArea_->setFocusPolicy(Qt::NoFocus);
    previewArea_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the preview, so preview_ is only a way to reach it.
    previewArea_->setWidget(preview_);
    return Column("Preview: click a control to select it", previewArea_);
}

void DesignWindow::buildWindow(Scope scope) {
    AddMenu(
        DESIGN_WINDOW_ID,
        {{.text = "&Design", .items = {{CMD_SAVE, "&Save", "Ctrl+S"}, {}, {CMD_CANCEL, "&Close", "Ctrl+W"}}},
         {.text = "&Help",
          .items = {{CMD_HELP_GENERAL, "Help for This &Window", "F1"}, {CMD_HELP_CONTENTS, "&Contents"}}}});
    setMenu(DESIGN_WINDOW_ID);
    setDefaultCommand(0);

    // Reads selected_ and design_ on each run instead of capturing their values, so one function
    // serves whatever is selected when the pane is refilled.
    const auto fill = [this](SettingsPane& pane) {
        if (selected_) return AddControlSettings({pane, *design_, *selected_});
        AddViewSettings(pane, *design_);
    };
    // Must exist before a row can be selected, since select uses it at once. The columns below
    // only decide where it is shown.
    settings_ = new SettingsPane(fill, [this] { noteChange(); });

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    // Above the settings, whose rows join the tab order at its end.
    layout->addLayout(makeTopRow(scope));
    auto* columns = new QSplitter(centralWidget());
    // Dragging a splitter handle can narrow a column but not hide it.
    columns->setChildrenCollapsible(false);
    columns->addWidget(makeControlList());
    columns->addWidget(Column("Settings", settings_));
    columns->addWidget(makePreview());
    // Extra width goes to the last column, the preview. The other two keep their stretch of 0.
    columns->setStretchFactor(columns->count() - 1, 1);
    columns->setSizes({listWidth, settingsWidth, previewWidth});
    layout->addWidget(columns, 1);
    centerWindow(windowSize);
}
