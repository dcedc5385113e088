/*
 * Lets the user pick a folder and files a browse window's record there. The constructor builds the
 * controls, loads the list and ties the Save button to its selection. On CMD_OK a handler is put
 * on the browse window for one save; its recSaved() adds the icon, and the dialog then reads the
 * handler's result to decide whether to close.
 */
#include "zebitems/ui/select/categorize_dialog.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/ui/folder/drag_source.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/static_controls.h"
#include "zebprog/ui/window_id.h"

namespace {

constexpr int clientId = 32776;
constexpr int promptId = 1233;
constexpr int firstCaptionId = 1234;
constexpr int secondCaptionId = 1235;
constexpr int buttonRowId = 5335;
constexpr int sidePanelId = 5336;
constexpr int newFolderPictureId = 5113;
constexpr QSize leastListSize(250, 250);

/// Gives the saved record an icon in a folder.
class ZEBAddToFolderHandler : public ZEBBrowseHandler {
public:
    explicit ZEBAddToFolderHandler(RecNum folder) : folder_(folder) {}

    // The icon is made on the save notice, because a new record has no number to point to before
    // it is saved.
    void recSaved(ZEBRec& rec, SaveKind) override { result = AddToFolder(folder_, IconData::forRecord(rec)); }

    // It stays RC_OK when recSaved() is not called, so a failed save does not look like a folder
    // that refused the icon.
    ResultCode result = RC_OK;

private:
    RecNum folder_;
};

QWidget* MakeCanvas(QWidget* parent, int id) {
    auto* canvas = new QWidget(parent);
    SetWindowId(canvas, id);
    return canvas;
}

}  // namespace

// The dialog keeps a reference to the browse window, which must therefore outlive it.
ZEBCategorizeDialog::ZEBCategorizeDialog(ZEBRecBrowse& window)
    : ZEBDialog(CATEGORIZE_DIALOG_ID, &window, "Categorize"), window_(window) {
    QWidget* client = MakeCanvas(this, clientId);
    auto* prompt = new ZEBStaticText(InLayout(client, promptId), "Select a folder for this record.");
    folders_ = new ZEBItemSelectList(InLayout(client, FOLDER_LIST_ID),
                                     {.itemType = folderType, .kind = contentsControlId});
    folders_->setMinimumSize(leastListSize);

    auto* grid = new QGridLayout(client);
    // The prompt and the button row span both columns; the list and the side panel share the
    // middle row.
    grid->addWidget(prompt, 0, 0, 1, 2);
    grid->addWidget(folders_, 1, 0);
    grid->addWidget(makeSidePanel(client), 1, 1);
    grid->addWidget(makeButtonRow(client), 2, 0, 1, 2);
    // Extra space goes to the first column and the middle row, so it is the list that grows with
    // the dialog.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    setCentralWidget(client);
    setToolBar({CMD_CONTEXT_HELP});

    // The first load comes before the signals are connected, so the Save button gets its starting
    // state from the direct call further down.
    folders_->reload();
    folders_->setFocus();
    connect(folders_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { offerSaveIfSelected(); });
    // Reloading the list drops its selection without a word.
    connect(folders_->model(), &QAbstractItemModel::modelReset, this, [this] { offerSaveIfSelected(); });
    offerSaveIfSelected();
    centerWindow(sizeHint());
}

QWidget* ZEBCategorizeDialog::makeSidePanel(QWidget* parent) {
    QWidget* panel = MakeCanvas(parent, sidePanelId);
    auto* button = new ZEBGraphicPushButton(InLayout(panel, CMD_ADD_FOLDER_TO_SELECTION), newFolderPictureId);
    ProvideNewFolderDrags(*button);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addWidget(new ZEBStaticText(InLayout(panel, firstCaptionId), "Click to add a new"), 0,
                      Qt::AlignHCenter);
    column->addWidget(new ZEBStaticText(InLayout(panel, secondCaptionId), "folder to selection"), 0,
                      Qt::AlignHCenter);
    column->addStretch();
    return panel;
}

QWidget* ZEBCategorizeDialog::makeButtonRow(QWidget* parent) {
    QWidget* buttons = MakeCanvas(parent, buttonRowId);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins({});
    row->addStretch();
    row->addWidget(new ZEBPushButton(InLayout(buttons, CMD_OK), "&Save"));
    row->addWidget(new ZEBPushButton(InLayout(buttons, CMD_CANCEL), "&Cancel"));
    return buttons;
}

// With a selected row CMD_OK is enabled and is the default command; without one it is disabled and
// the default is 0.
void ZEBCategorizeDialog::offerSaveIfSelected() {
    const bool isSelected = folders_->getFirstSelected();
    enableCommand(CMD_OK, isSelected);
    setDefaultCommand(isSelected ? CMD_OK : 0);
}

bool ZEBCategorizeDialog::command(CommandId id) {
    switch (id) {
        // The command counts as handled even when the dialog stays open because the folder did not
        // take the icon.
        case CMD_OK: saveInSelectedFolder(); return true;
        case CMD_ADD_FOLDER_TO_SELECTION: folders_->addNewFolder(folders_->getFirstSelected()); return true;
        default: return ZEBDialog::command(id);
    }
}

void ZEBCategorizeDialog::saveInSelectedFolder() {
    const ZEBContainerObject* selected = folders_->getFirstSelected();
    if (!Check(selected, "SelectItem != NULL")) return;

    // The dialog shares ownership of the handler, so its result can still be read after it is
    // removed from the window.
    const auto handler = std::make_shared<ZEBAddToFolderHandler>(selected->recNum);
    window_.browseHandlers.push(handler);
    const ResultCode saved = window_.save();
    // The browse window stays open after the dialog, and a handler left on it would add another
    // icon at a later save.
    window_.browseHandlers.remove(handler.get());
    // A folder that could not take the icon has said so, and the user may pick another.
    if (handler->result == RC_OK) dismiss(saved == RC_OK ? CMD_OK : CMD_CANCEL);
}
