#pragma once

#include <QPointer>

#include <memory>

#include "zebitems/model/search/item_search.h"
#include "zebitems/ui/find/find_item.h"
#include "zebitems/ui/function/jump_list.h"
#include "zebprog/ui/rec_browse.h"

/// Turns what the user enters in a find form, a template or a stored search into a search, and shows its
/// records: one at a time in a browse window, in a list, or as the icons of a folder.
class ZEBFindWindow : public ZEBRecBrowse {
public:
    ZEBFindWindow(ZEBRec& rec, FindOptions options);

    bool command(CommandId id) override;

private:
    /// The search for what the window holds now. Null, after a message, when a control holds bad input.
    std::shared_ptr<ZEBItemSearch> prepareSearch();
    std::shared_ptr<ZEBItemSearch> prepareTemplateSearch();

    void handSearchToParent();
    void clearConditions();
    void moveToRecord(CommandId move);
    void startBrowseItems(ItemCmd cmd, ZEBItemSearch& search);
    void setBrowseWindow(ZEBRecBrowse* window);
    ResultCode showResults();
    ResultCode showResultsWindow(std::shared_ptr<ZEBItemSearch> search);
    void showFindResultsFolder();
    void showHelp() const;

    bool fromTemplate_;
    /// The form that asked.
    QPointer<ZEBRecView> parentForm_;
    /// The window that the moves act on, while there is one.
    QPointer<ZEBRecBrowse> browseWindow_;
    /// Kept for as long as the template stays as it is.
    std::shared_ptr<ZEBItemSearch> templateSearch_;
    ZEBJumpListHandler jumpList_;
};
