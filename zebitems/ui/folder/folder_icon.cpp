#include "zebitems/ui/folder/folder_icon.h"

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/find/find_item.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebitems/ui/folder/icon_settings_window.h"
#include "zebitems/ui/load_icon.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

/// Gives a stored icon the title and number of the record that is saved through it.
class ZEBFolderIconHandler : public ZEBBrowseHandler {
public:
    explicit ZEBFolderIconHandler(IconRef icon) : icon_(icon) {}

    void recSaved(ZEBRec& rec, SaveKind kind) override {
        const auto folder = FetchItem<AFolder>(icon_.folderNum);
        const AFolderSubItem* stored = folder ? folder->findIcon(icon_.iconId) : nullptr;
        if (!stored || kind == SaveKind::deleted) return;
        if (stored->targetNum() != 0 && stored->targetNum() != rec.recNum) return;

        const ZEBString title = rec.titleString();
        if (stored->name == title && stored->targetNum() == rec.recNum) return;
        SaveUpdatedFolderIcon(icon_, [&](IconData& icon) {
            icon.name = title;
            icon.functionOptions.recNum = rec.recNum;
        });
    }

private:
    IconRef icon_;
};

RecPtr<ZEBItem> FetchTarget(const IconData& icon) {
    const ZEBItemDef* def = ZEBItemDef::find(icon.targetType());
    return Check(def, "ItemDef != NULL") ? def->getItem(icon.targetNum()) : nullptr;
}

/// The number of the icon's folder. A stored icon that has none yet is given one.
RecNum FolderNumOf(const AFolderIcon& icon) {
    if (icon.targetNum() != 0 || icon.ref().iconId == 0) return icon.targetNum();
    RecNum made = 0;
    const ResultCode result = SaveUpdatedFolderIcon(icon.ref(), [&](IconData& stored) {
        if (EnsureChildFolderRecord(stored) == RC_OK) made = stored.targetNum();
    });
    return result == RC_OK ? made : 0;
}

}  // namespace

QIcon AFolderIcon::picture() const {
    return LoadIconA(iconFile, targetType(), iconNum);
}

ResultCode AFolderIcon::showFolder(QWidget* container, RecType filterType) const {
    if (isTemplate()) {
        ZEBMsg::userMsg(
            "This icon is a template.  To create a new folder, drag this icon to the window where you want "
            "the folder.",
            MsgStyle::notice, container);
        return RC_REFUSED;
    }

    const RecNum folderNum = FolderNumOf(*this);
    AFolderWindow* window = AFolderWindow::getFolderWindowIfOpen(folderNum, filterType);
    if (!window) {
        auto folder = FetchItem<AFolder>(folderNum);
        if (!folder) return RC_NOT_LOADED;
        folder->filterType = filterType;
        window = new AFolderWindow(FOLDER_WINDOW_ID, MainWindowOwner(), name);
        window->setWindowIcon(picture());
        window->finishSetup(std::move(folder));
        window->jumpListHandler.startHandling(*window);
        window->showModeless();
    }
    window->activate();
    return RC_OK;
}

ResultCode AFolderIcon::showItem(QWidget* container) const {
    RecPtr<> rec = FetchTarget(*this);
    if (!rec) return RC_NOT_LOADED;

    std::shared_ptr<ZEBBrowseHandler> handler;
    if (!isTemplate() && !hasFlag(FOLDER_ICON_NO_REFRESH)) {
        handler = std::make_shared<ZEBFolderIconHandler>(ref_);
    }
    const QPointer<QWidget> origin = container;
    ViewItem(rec, {.handler = handler, .noNew = true});
    if (origin) origin->setFocus();
    return RC_OK;
}

ResultCode AFolderIcon::findItem(FindStart start) const {
    const auto rec = FetchTarget(*this);
    if (!rec) return RC_NOT_LOADED;
    FindItem(*rec, {.fromTemplate = start == FindStart::fromTemplate});
    return RC_OK;
}

ResultCode AFolderIcon::showSettings(QWidget* container) {
    ZEBFolderIconSettingsWindow window(container, *this);
    return DoEntryWindow(window) == CMD_OK ? RC_OK : RC_USER_CANCELED;
}

AFolderWindow* ShowFolderOfMainWindow(RecNum folderNum) {
    const auto* main = dynamic_cast<AFolderWindow*>(MainWindow());
    const auto icon = FindFolderIconGivenNum(main, folderNum);
    if (!icon || icon->showFolder(main->container()) != RC_OK) return nullptr;
    return AFolderWindow::getFolderWindowIfOpen(folderNum);
}

AFolderWindow* ShowTemplateFolder() {
    return ShowFolderOfMainWindow(newItemFolderNum);
}

AFolderWindow* ShowFindItemFolder() {
    return ShowFolderOfMainWindow(findItemFolderNum);
}
