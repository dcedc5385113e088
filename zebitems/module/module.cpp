/*
 * Connects the item module to the framework and opens and closes its database. ZEBItemsInit()
 * installs the function pointers through which the framework reaches item code, and
 * OpenItemDatabase() then registers the definitions, all on one shared database.
 * CloseItemDatabase() undoes the opening, and also cleans up after one that failed.
 */
#include "zebitems/module/module.h"

#include "zebdb/database.h"
#include "zebitems/model/calendar/reminders.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/system_info.h"
#include "zebitems/model/user/user_item.h"
#include "zebitems/module/definitions.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/calendar/reminder_thread.h"
#include "zebitems/ui/folder/user_name_window.h"
#include "zebitems/ui/form/general_item_view.h"

ResultCode ZEBItemsInit(ZEBProgram* program, ZEBModule* module) {
    CurModule = module;
    CurProgram = program;
    CurSystemInfo = std::make_unique<ZEBSystemInfo>();

    ZEBRecDef::loadItemDefFPtr = LoadItemDef;
    ZEBRecView::loadItemViewFPtr = LoadItemView;
    ZEBLinkList::findOpenRecFPtr = FindOpenItemWindow;
    ZEBUserItem::askNameFPtr = ZEBUserNameWindow::ask;
    return RC_OK;
}

ResultCode OpenItemDatabase(ZEBModule* module) {
    // Has to come first: without a database of its own to use, this definition opens the one that
    // the others are given below.
    ZEBDb* db = ConstructGeneralItemDef(module, anyType, nullptr)->db();
    if (const ResultCode result = db->openResult(); result != RC_OK) {
        // The general definition is registered even when its database did not open, so it has to
        // be cleared again.
        CloseItemDatabase();
        return result;
    }
    ConstructLinkSubItemDef(module, linkType);
    ConstructMasterItemDef(module, itemDefType, db);
    ConstructItemViewItemDef(module, itemViewType, db);
    ConstructFolderItemDef(module, folderType, db);
    ConstructReservedItemDef(module, reservedType, db);
    ConstructReportItemDef(module, reportType, db);
    ConstructSearchItemDef(module, searchType, db);
    ConstructIndexItemDef(module, indexType, db);
    ConstructUserItemDef(module, userType, db);

    // An index that does not open has been reported, and the records are all there without it.
    OpenItemIndexes(db);
    return RC_OK;
}

// The definitions go last, after the reminders and the user info. Since a failed opening also ends
// here, each step has to work when little was set up.
void CloseItemDatabase() {
    ZEBReminderThread::startReminding(false);
    GetOrSetDateRemindersLastShown({}, true);
    ZEBUserItem::setUserInfo(nullptr);
    ZEBRecDef::clearItemDefList();
}
