// Compiling this file is the test: a host finds the module's entry points through these six headers alone.

#include "zebitems/browse.h"
#include "zebitems/calendar.h"
#include "zebitems/folder.h"
#include "zebitems/function.h"
#include "zebitems/item.h"
#include "zebitems/select.h"

namespace offered {

// NOLINTBEGIN(misc-unused-using-decls)
using ::AddNewFolder, ::AddToFolder, ::AddToDataFolder, ::AddToNewItemFolder, ::AddToDesignFolder,
    ::AddToReportFolder, ::AddToDesignReportFolder, ::SaveUpdatedFolderIcon, ::DeleteFolderIcon;
using ::FindItem, ::ShowPrintWindow, ::PrintReportFunction, ::ExecuteJumpListAction,
    ::ExecuteStartupFolderActions, ::GetWindowIfOpen;
using ::GetField, ::GetDisplayStringForRecNumField, ::GetInternalValueForField,
    ::GetInternalValueFromDisplayString, ::LookupRecNumGivenFieldString, ::FindRecGivenFieldData,
    ::FindSubRecGivenType;
using ::MakeDataStringForItem, ::MakeDataStringForFunctionId, ::MakeDataStringForEventDetails,
    ::MakeDataStringForFieldDefinition, ::MakeDataStringForControlDefinition,
    ::MakeDataStringForSearchCondition, ::FindAddressField, ::FindPhoneField, ::FormatAddress,
    ::MakeAddressText, ::MakeIndividualName, ::MakeBusinessName;
using ::OpenItemIndexes, ::OpenNewItemIndexes, ::FindIndexNumGivenRecNum, ::FindIndexItemGivenName,
    ::GlobalUnpackLinkList, ::CurControlDefSubItem;
using ::ShowCalendar, ::ShowReminders, ::LoadDailyEventListAsLinks, ::ZEBReminderThread;
using ::ShowView, ::ViewItem, ::BrowseItems, ::BrowseSubItems, ::ZEBItemSelectList;
using ::ZEBItemsInit, ::ConstructGeneralItemDef, ::ConstructMasterItemDef, ::ConstructReservedItemDef,
    ::ConstructItemViewItemDef, ::ConstructReportItemDef, ::ConstructFolderItemDef, ::ConstructSearchItemDef,
    ::ConstructIndexItemDef, ::ConstructUserItemDef, ::ConstructControlSubItemDef, ::ConstructValueSubItemDef,
    ::ConstructFieldColumnInfoDef, ::ConstructFolderSubItemDef, ::ConstructSearchConditionSubItemDef,
    ::ConstructIndexFieldSubItemDef, ::ConstructLinkSubItemDef, ::LoadItemDef, ::LoadItemView;
// NOLINTEND(misc-unused-using-decls)

}  // namespace offered
