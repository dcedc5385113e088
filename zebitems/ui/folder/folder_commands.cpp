#include "zebitems/ui/folder/folder_commands.h"

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebprog/core/messages.h"

namespace {

// Each command gets its own copy of the icon: the stored one may go while a window or question is up.

void RunFunction(AFolderWindow& window, AFolderIcon icon) {
    icon.functionOptions.executeFunction(nullptr, window.container(), &icon);
}

void ShowItem(AFolderWindow& window, AFolderIcon icon) {
    icon.showItem(window.container());
}

void ShowMenu(AFolderWindow& window, AFolderIcon) {
    window.container()->showIconMenu();
}

void Rename(AFolderWindow& window, AFolderIcon) {
    window.container()->beginRename();
}

bool AddAndSelect(AFolderWindow& window, const IconData& icon) {
    IconId id = 0;
    if (AddToFolder(window.folderNum(), icon, {.newId = &id}) != RC_OK) return false;
    window.container()->selectIcon(id);
    return true;
}

void Copy(AFolderWindow& window, AFolderIcon icon) {
    AddAndSelect(window, icon);
}

void NewFromIcon(AFolderWindow& window, AFolderIcon icon) {
    icon.functionOptions.recNum = 0;
    if (AddAndSelect(window, icon) && icon.targetType() != folderType) {
        PostCommand(&window, CMD_SHOW_SELECTED_ITEM);
    }
}

void Delete(AFolderWindow& window, const AFolderIcon& icon, ItemFate item, const ZEBString& question) {
    const auto tell = [&](const char* text) { ZEBMsg::userMsg(text, MsgStyle::warning, &window); };
    if (icon.isTemplate()) return tell("This Icon is a template, you can not delete it.");
    if (ZEBMsg::userMsg(question, MsgStyle::yesNo, &window) != MSG_YES) return;

    if (DeleteFolderIcon(icon.ref(), item) == RC_NOT_LOADED) {
        tell("The item of this icon no longer exists.  Delete the icon by itself.");
    }
}

void DeleteIcon(AFolderWindow& window, AFolderIcon icon) {
    Delete(window, icon, ItemFate::keep, "Are you sure you want to delete this icon?");
}

void DeleteIconAndItem(AFolderWindow& window, AFolderIcon icon) {
    Delete(window, icon, ItemFate::deleteToo,
           "Are you sure you want to delete this icon and the item associated with it?");
}

void EditSettings(AFolderWindow& window, AFolderIcon icon) {
    if (icon.showSettings(window.container()) != RC_OK) return;
    const auto takeSettings = [&](IconData& stored) { stored = icon.iconData(); };
    if (SaveUpdatedFolderIcon(icon.ref(), takeSettings) == RC_NO_ICON_SUBRECORD) {
        ZEBMsg::userMsg("This icon is no longer in its folder.", MsgStyle::warning, &window);
    }
}

constexpr struct {
    CommandId id;
    void (*run)(AFolderWindow& window, AFolderIcon icon);
} iconCommands[] = {
    {CMD_EXECUTE_ICON_FUNCTION, RunFunction},
    {CMD_SHOW_SELECTED_ITEM, ShowItem},
    {CMD_POPUP_MENU, ShowMenu},
    {CMD_NEW_FROM_ICON, NewFromIcon},
    {CMD_RENAME_ICON, Rename},
    {CMD_COPY_ICON, Copy},
    {CMD_DELETE_ICON, DeleteIcon},
    {CMD_DELETE_ICON_AND_ITEM, DeleteIconAndItem},
    {CMD_ICON_SETTINGS, EditSettings},
};

}  // namespace

bool RunIconCommand(AFolderWindow& window, CommandId id) {
    for (const auto& command : iconCommands) {
        if (command.id != id) continue;
        window.container()->finishEditing();
        if (const auto icon = window.container()->selectedIcon()) command.run(window, *icon);
        return true;
    }
    return false;
}

void EnableIconCommands(AFolderWindow& window) {
    const bool hasIcon = window.container()->selectedItem();
    for (const auto& command : iconCommands) window.enableCommand(command.id, hasIcon);
}
