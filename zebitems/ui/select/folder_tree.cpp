/*
 * Builds the rows of a folder tree by walking down from the main folder. make() starts
 * contentsOf(), which turns each icon into a row through folderRow() or recordRow(), and
 * folderRow() calls contentsOf() again for the folder it meets. The numbers listed on the way are
 * gathered in listed_, which uncategorized() reads, so that has to run after the walk.
 */
#include "zebitems/ui/select/folder_tree.h"

#include <unordered_set>

#include "zebitems/model/folder/folder.h"
#include "zebitems/model/search/item_search.h"
#include "zebprog/core/check.h"

namespace {

using Rows = ZEBContainerObject::List;

class FolderTreeMaker {
public:
    explicit FolderTreeMaker(const ZEBItemSelectList& list) : list_(list), itemType_(list.itemType()) {}

    Rows make() {
        const auto mainFolder = FetchItem<AFolder>(mainFolderNum);
        if (!Check(mainFolder, "Folder != NULL")) return {};
        Rows rows = contentsOf(*mainFolder);
        // The main folder heads nothing, but where a folder is to be picked it must be on offer too.
        rows.push_back(itemType_ == folderType ? ZEBSelectListObject::forFolder(mainFolderNum, "Main Folder")
                                               : uncategorized());
        return rows;
    }

private:
    Rows contentsOf(const AFolder& folder) {
        // The number is on the path only while this folder is being read. If A holds B and B holds
        // A, the inner A is skipped, yet a folder may still appear under two separate parents.
        path_.insert(folder.recNum);
        Rows rows;
        for (const AFolderSubItem& icon : folder.icons) {
            auto row = icon.targetType() == folderType ? folderRow(icon) : recordRow(icon);
            if (row) rows.push_back(std::move(row));
        }
        path_.erase(folder.recNum);
        return rows;
    }

    std::unique_ptr<ZEBSelectListObject> folderRow(const IconData& icon) {
        const RecNum number = icon.targetNum();
        if (number == searchResultsFolderNum || path_.contains(number)) return nullptr;
        const auto folder = FetchItem<AFolder>(number);
        if (!folder) return nullptr;
        Rows contents = contentsOf(*folder);
        // An emptied branch is dropped from the bottom up, so a folder holding only empty folders
        // goes too.
        if (contents.empty() && itemType_ != folderType) return nullptr;

        // The row takes its name from the icon, not from the folder record.
        auto row = ZEBSelectListObject::forFolder(number, icon.name);
        for (auto& child : contents) row->addChild(std::move(child));
        listed_.insert(number);
        return row;
    }

    std::unique_ptr<ZEBSelectListObject> recordRow(const IconData& icon) {
        // With anyType the icon is asked about its own target's type, so the list's type rules
        // nothing out.
        if (!icon.shows(itemType_ == anyType ? icon.targetType() : itemType_)) return nullptr;
        const auto rec = FetchItem(icon.targetNum());
        // An icon whose record cannot be fetched gets no row.
        if (!rec) return nullptr;
        listed_.insert(rec->recNum);
        return std::make_unique<ZEBSelectListObject>(*rec, list_);
    }

    std::unique_ptr<ZEBSelectListObject> uncategorized() const {
        auto heading = ZEBSelectListObject::forFolder(0, "Uncategorized");
        ZEBItemSearch search(0, itemType_);
        for (const auto& rec : ZEBItemDef::find(folderType)->records(&search)) {
            if (listed_.contains(rec->recNum)) continue;
            heading->addChild(std::make_unique<ZEBSelectListObject>(*rec, list_));
            // The count is taken after adding, so the row that brings it to maxUncategorized is
            // the last. The heading is returned even when it has no rows.
            if (heading->children().size() == maxUncategorized) break;
        }
        return heading;
    }

    const ZEBItemSelectList& list_;
    RecType itemType_;
    /// The folders that lead to the one being read, which may contain any of them again.
    std::unordered_set<RecNum> path_;
    // A record in several folders has a row in each but is held here once, which is enough to keep
    // it out of "Uncategorized".
    std::unordered_set<RecNum> listed_;
};

}  // namespace

ZEBContainerObject::List MakeFolderTree(const ZEBItemSelectList& list) {
    return FolderTreeMaker(list).make();
}
