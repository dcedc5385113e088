#include "zebitems/ui/folder/folder_window.h"

#include <QEvent>

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/ui/calendar/show_reminders.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/folder/folder_commands.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebprog/ui/help.h"

namespace {

std::vector<AFolderWindow*> allWindows;

}  // namespace

AFolderWindow::AFolderWindow(int id, QWidget* owner, const ZEBString& title)
    : ZEBFrameWindow(id, owner, title) {
    allWindows.push_back(this);
    AFolder::savedFPtr = followSave;
}

AFolderWindow::~AFolderWindow() {
    std::erase(allWindows, this);
    // The container reports to this window, so it must fall silent before the window is torn down.
    if (container_) container_->selectionModel()->disconnect(this);
}

AFolderWindow* AFolderWindow::getFolderWindowIfOpen(RecNum folderNum, RecType filterType) {
    if (folderNum == mainFolderNum && MainWindow()) return dynamic_cast<AFolderWindow*>(MainWindow());
    for (AFolderWindow* window : allWindows) {
        if (folderNum == 0 || window->isDismissed() || window->folderNum() != folderNum) continue;
        if (window->container_->folder()->filterType == filterType) return window;
    }
    return nullptr;
}

RecNum AFolderWindow::folderNum() const {
    return container_ ? container_->folderNum() : 0;
}

ResultCode AFolderWindow::finishSetup(RecPtr<AFolder> folder) {
    container_ = new AFolderContainer(this);
    setCentralWidget(container_);
    setToolBar(
        {CMD_CONTEXT_HELP, CMD_POPUP_MENU, CMD_NEW_FOLDER, CMD_SHOW_TEMPLATE_FOLDER, CMD_SHOW_FIND_FOLDER});
    connect(container_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { EnableIconCommands(*this); });
    EnableIconCommands(*this);
    container_->setFocus();

    const ResultCode result = container_->loadItems(std::move(folder));
    if (result == RC_OK) setDefaultSizeAndPos();
    return result;
}

void AFolderWindow::setDefaultSizeAndPos() {
    resize(sizeHint());
    SetAndVerifyWindowSizeAndPos(this, LoadFolderLayout(*container_->folder()).window);
}

ResultCode AFolderWindow::saveFolder() {
    if (folderNum() == 0) return RC_NOT_LOADED;
    container_->finishEditing();
    const bool isNormal = !isMaximized() && !isMinimized() && !isFullScreen();
    return SaveFolderLayout(folderNum(),
                            {isNormal ? geometry() : normalGeometry(), container_->iconPositions()});
}

void AFolderWindow::followSave(RecNum folderNum) {
    for (AFolderWindow* window : std::vector(allWindows)) {
        if (window->folderNum() == folderNum && !window->isDismissed()) window->refresh();
    }
}

void AFolderWindow::refresh() {
    if (auto folder = FetchItem<AFolder>(folderNum())) {
        folder->filterType = container_->folder()->filterType;
        container_->loadItems(std::move(folder));
    } else if (this != MainWindow()) {
        dismiss(CMD_CANCEL);
    }
}

// What another process did to the folder shows when the user comes back to the window.
void AFolderWindow::changeEvent(QEvent* event) {
    ZEBFrameWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || isDismissed()) return;
    if (folderNum() != 0 && container_->folder()->isStale()) refresh();
}

void AFolderWindow::closeWindow() {
    if (isDismissed() || (mayClose && !mayClose())) return;
    // A layout that cannot be stored has been explained, and is no reason to keep the window open.
    saveFolder();
    dismiss(CMD_CANCEL);
}

void AFolderWindow::dismissed() {
    if (onClosed) onClosed();
}

bool AFolderWindow::command(CommandId id) {
    switch (id) {
        case CMD_CANCEL: closeWindow(); return true;
        case CMD_HELP:
        case CMD_HELP_GENERAL:
        case CMD_CONTEXT_HELP: ShowHelpTopic(FolderHelpKeyword(folderNum())); return true;
        case CMD_SHOW_REMINDERS: ShowReminders(); return true;
        case CMD_SHOW_TEMPLATE_FOLDER: ShowTemplateFolder(); return true;
        case CMD_SHOW_FIND_FOLDER: ShowFindItemFolder(); return true;
        case CMD_NEW_FOLDER:
            if (IconId added = 0; AddNewFolder(folderNum(), "Folder", {.newId = &added}) == RC_OK) {
                container_->selectIcon(added);
            }
            return true;
        default: return (container_ && RunIconCommand(*this, id)) || ZEBFrameWindow::command(id);
    }
}

bool AFolderWindow::customCommand(int code, std::any& payload) {
    const auto* options = std::any_cast<ZEBFunctionOptions>(&payload);
    auto* icon = std::any_cast<AFolderIcon>(&payload);
    if (code == CMD_EXECUTE_ICON_FUNCTION && options) {
        options->executeFunction(nullptr, container_, nullptr);
    } else if (code == CMD_EXECUTE_FOUND_ICON && icon) {
        icon->functionOptions.executeFunction(nullptr, container_, icon);
    } else {
        return false;
    }
    return true;
}

std::optional<AFolderIcon> FindFolderIconGivenNum(const AFolderWindow* window, RecNum number) {
    const AFolderContainer* container = window ? window->container() : nullptr;
    for (int row = 0; container && row < container->count(); ++row) {
        auto icon = container->iconOf(container->item(row));
        if (icon && icon->targetNum() == number) return icon;
    }
    return std::nullopt;
}
