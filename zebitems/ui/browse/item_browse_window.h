#pragma once

#include <QPointer>

#include "zebitems/ui/function/jump_list.h"
#include "zebprog/ui/rec_browse.h"

class ZEBGraphicPushButton;

// The first piece of each item window's title.
inline constexpr auto showWindowTitle = "Show Window";
inline constexpr auto viewItemTitle = "View Item";
inline constexpr auto browseItemsTitle = "Browse Items";
inline constexpr auto browseSubItemsTitle = "Browse SubItems";

/// The links button's picture, and another command for CMD_SHOW_LINKS, while the record has links.
inline constexpr CommandId CMD_SHOW_EXISTING_LINKS = 5137;

/// The record window of every item type. To the framework's it adds a tool bar, the jump list, links,
/// context help, categorizing and finding. The usual way to open one is through item_windows.h.
class ZEBItemBrowseWindow : public ZEBRecBrowse {
public:
    explicit ZEBItemBrowseWindow(BrowseSetup setup);
    ~ZEBItemBrowseWindow() override;

    ResultCode showItem(ZEBRec& rec) override;
    bool command(CommandId id) override;

    /// Null while the window has none.
    ZEBGraphicPushButton* linksButton() const { return linksButton_; }

private:
    void createToolBar();
    void updateLinksButton();
    bool showsLinksView() const;
    void findFromTemplate();
    void startCategorizing();
    void finishCategorizing();

    ZEBGraphicPushButton* linksButton_ = nullptr;
    /// Where the focus was before categorizing took it away.
    QPointer<QWidget> savedFocus_;
    ZEBJumpListHandler jumpList_;
};

/// The item window made last; null once that one is gone.
extern ZEBItemBrowseWindow* CurShowingItemWindow;

/// The record object that an open "View Item" or "Browse Items" window shows under that number, or null.
/// Hidden windows do not count; of two that show it, the frontmost one's.
ZEBRec* FindOpenItemWindow(RecNum number);
