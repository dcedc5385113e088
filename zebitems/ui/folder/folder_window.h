#pragma once

#include <functional>
#include <optional>

#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/function/jump_list.h"
#include "zebprog/ui/frame_window.h"

class AFolderContainer;

// These are also the ids of the windows' menus.
inline constexpr int MAIN_WINDOW_ID = 5100;
inline constexpr int FOLDER_WINDOW_ID = 5300;

/// Shows the icons of a folder, and follows every save of that folder. The host's main window is one:
///
///     AFolderWindow window(MAIN_WINDOW_ID, &hiddenOwner);
///     program.mainWindow = &window;
///     window.finishSetup(FetchItem<AFolder>(mainFolderNum));
///     window.jumpListHandler.startHandling(window);
///     window.show();
///
/// Commands that it does not know are left to other handlers. It runs two custom messages:
/// CMD_EXECUTE_ICON_FUNCTION with a ZEBFunctionOptions, and CMD_EXECUTE_FOUND_ICON with an AFolderIcon.
class AFolderWindow : public ZEBFrameWindow {
public:
    AFolderWindow(int id, QWidget* owner, const ZEBString& title = {});
    ~AFolderWindow() override;

    /// The open window that shows the folder with that filter, or null. The main folder's is the main window.
    static AFolderWindow* getFolderWindowIfOpen(RecNum folderNum, RecType filterType = 0);

    /// Makes the container and the tool bar, takes the stored place and shows the folder's icons. Without a
    /// folder a check fails, the window stays empty and the answer is RC_NOT_LOADED.
    ResultCode finishSetup(RecPtr<AFolder> folder);

    /// Null before finishSetup().
    AFolderContainer* container() const { return container_; }
    /// 0 without a folder.
    RecNum folderNum() const;
    /// Stores the places of the window and its icons, as closing does.
    ResultCode saveFolder();

    ZEBJumpListHandler jumpListHandler;
    /// When set, asked before the window closes; false keeps it open.
    std::function<bool()> mayClose;
    /// When set, called once the window has closed.
    std::function<void()> onClosed;

    bool command(CommandId id) override;
    bool customCommand(int code, std::any& payload) override;

protected:
    void dismissed() override;
    void changeEvent(QEvent* event) override;

private:
    static void followSave(RecNum folderNum);

    void setDefaultSizeAndPos();
    void refresh();
    void closeWindow();

    AFolderContainer* container_ = nullptr;
};

/// The window's first icon whose function names that record number.
std::optional<AFolderIcon> FindFolderIconGivenNum(const AFolderWindow* window, RecNum number);
