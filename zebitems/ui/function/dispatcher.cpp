/*
 * Runs the function whose id a set of function options holds. executeFunction() packs the options,
 * the form, the window of the control and the folder icon into one FunctionCall, and Dispatch()
 * hands that to the table row with the same id. The functions return nothing, so an unknown id or
 * an exception is reported to the user by message and not to the caller.
 */
#include <exception>

#include "zebitems/ui/calendar/calendar_functions.h"
#include "zebitems/ui/find/find_functions.h"
#include "zebitems/ui/function/design_functions.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/function/item_functions.h"
#include "zebitems/ui/function/output_functions.h"
#include "zebitems/ui/link/link_functions.h"
#include "zebitems/ui/select/copy_selected_record.h"
#include "zebprog/core/messages.h"

namespace {

// One signature for all functions lets the table be a constant array of plain pointers. Anything
// more that a function needs has to travel in FunctionCall.
struct FunctionCase {
    FunctionId id;
    void (*run)(const FunctionCall& call);
};

// A function can be reached from here only through a row in this table; an id without one ends in
// the warning in Dispatch(). The order of rows would matter only if an id stood in two of them,
// since the first match wins.
constexpr FunctionCase cases[] = {
    // calendar_functions.h
    {showCalendarFunction, ShowCalendarFunction},
    {showRemindersFunction, ShowRemindersFunction},
    {stopShowingRemindersFunction, StopShowingRemindersFunction},
    {showEventDetailsFunction, ShowEventDetailsFunction},
    // design_functions.h
    {browseViewsFunction, BrowseViewsFunction},
    {designViewFunction, DesignViewFunction},
    {designReportsFunction, DesignReportsFunction},
    {designReportFunction, DesignReportFunction},
    {browseDefinitionsInDesignModeFunction, BrowseDefinitionsInDesignModeFunction},
    {designDefinitionFunction, DesignDefinitionFunction},
    // find_functions.h
    {findItemFunction, FindItemFunction},
    {findItemFromTemplateFunction, FindItemFromTemplateFunction},
    {refreshListFunction, RefreshListFunction},
    {setAdvancedSearchFunction, SetAdvancedSearchFunction},
    // link_functions.h
    {addLinkToNewRecFunction, AddLinkToNewRecFunction},
    {addLinkToExistingRecFunction, AddLinkToExistingRecFunction},
    {browseLinksInMaintModeFunction, BrowseLinksInMaintModeFunction},
    {showLinksFunction, ShowLinksFunction},
    {linkSelectedFunction, LinkSelectedFunction},
    {showLinkDetailsFunction, ShowLinkDetailsFunction},
    // copy_selected_record.h
    {copySelectedRecordFunction, CopySelectedRecordFunction},
    // item_functions.h
    {viewItemFunction, ViewItemFunction},
    {browseItemsFunction, BrowseItemsFunction},
    {internalCommandFunction, InternalCommandFunction},
    {showSubViewFunction, ShowSubViewFunction},
    {addSubRecFunction, AddSubRecFunction},
    {showDialogFunction, ShowDialogFunction},
    {showNewItemFolderFunction, ShowNewItemFolderFunction},
    {showFindFolderFunction, ShowFindFolderFunction},
    {showReportsFolderFunction, ShowReportsFolderFunction},
    // output_functions.h
    {printReportFunction, PrintStoredReportFunction},
    {showPrintWindowFunction, ShowPrintWindowFunction},
    {setJobPropertiesFunction, SetJobPropertiesFunction},
    {autoDialerFunction, AutoDialerFunction},
    {fileLauncherFunction, FileLauncherFunction},
    {copyAddressToClipboardFunction, CopyAddressToClipboardFunction},
};

void Dispatch(const FunctionCall& call) {
    for (const auto& [id, run] : cases) {
        // Returning ends the search, so the message below is reached only when no row matched.
        if (call.options.functionId == id) return run(call);
    }
    ZEBMsg::userMsg("Unknown function", MsgStyle::warning, call.controlWindow);
}

}  // namespace

// The result is RC_OK whether the function ran, was unknown or threw, so it says nothing about
// success. The control may be null, and then the call has no control window.
ResultCode ZEBFunctionOptions::executeFunction(ZEBRecView* view, ZEBControl* control,
                                               AFolderIcon* icon) const {
    try {
        Dispatch({*this, view, control ? control->controlWindow() : nullptr, icon});
    } catch (const std::exception&) {
        // Exceptions of types not derived from std::exception pass on to the caller. Whatever the
        // function did before it threw is not undone here.
        ZEBMsg::userMsg("A program exception occurred.  This function will be canceled.");
    }
    return RC_OK;
}
