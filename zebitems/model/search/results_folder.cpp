/*
 * Runs a search and shows its finds as the icons of the search-results folder. The matches are
 * collected before the folder is changed, and the notice about further records appears only when
 * that change succeeded.
 */
#include "zebitems/model/search/results_folder.h"

#include <vector>

#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/model/user/user_item.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/wait_cursor.h"

namespace {

struct Matches {
    std::vector<IconData> icons;
    bool areMore = false;
};

Matches FindMatches(ZEBSearch& search) {
    const WaitCursor wait;
    Matches matches;
    for (const auto& rec : ZEBItemDef::find(folderType)->records(&search)) {
        // With the list full, one more record proves that there are others, so exactly maxCount
        // matches give no notice.
        matches.areMore = matches.icons.size() == ZEBRecArray::maxCount;
        if (matches.areMore) break;
        matches.icons.push_back(IconData::forRecord(*rec));
    }
    return matches;
}

}  // namespace

ResultCode FillResultsFolder(ZEBSearch& search) {
    const Matches matches = FindMatches(search);
    const ResultCode result = ChangeFolder(searchResultsFolderNum, [&](AFolder& folder) {
        // The users' entries are found through the old icons' ids, so they must go before the
        // icons do.
        for (const AFolderSubItem& old : folder.icons)
            ZEBUserItem::removeIconEntry({folder.recNum, old.id()});
        folder.icons.clear();
        for (const IconData& icon : matches.icons) folder.addIcon(icon);
        return RC_OK;
    });
    if (result == RC_OK && matches.areMore) {
        ZEBMsg::userMsg(ZEBString("More than %1 records were found.  Only the first %1 are shown.")
                            .arg(ZEBRecArray::maxCount),
                        MsgStyle::notice);
    }
    return result;
}
