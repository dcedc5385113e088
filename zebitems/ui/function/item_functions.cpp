/*
 * Opens records, sub-records, dialogs and folders on behalf of a FunctionCall. Record windows get
 * the calling form as their parent view, and the call's flags decide whether they block it. A
 * function whose definition or record cannot be found ends without opening a window.
 */
#include "zebitems/ui/function/item_functions.h"

#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/frame_window.h"

namespace {

ItemWindowOptions RecordWindowOptions(const FunctionCall& call) {
    return {.handler = call.refreshHandler(),
            .parentView = call.view,
            .useParent = !call.hasFlag(FUNCTION_LEAVE_FORM_FREE)};
}

// Compares the whole value instead of testing a bit: flags 0x1 gives false, but 0x3 gives true
// although it contains the same bit.
bool IsOwnedByForm(const FunctionCall& call) {
    return call.options.flags != FUNCTION_LEAVE_FORM_FREE;
}

}  // namespace

void ViewItemFunction(const FunctionCall& call) {
    if (call.icon && call.options.recType == folderType) {
        call.icon->showFolder(call.controlWindow);
    } else if (call.icon) {
        // The icon does the opening here, so the record number and flags in the options count only
        // when there is no icon.
        call.icon->showItem(call.controlWindow);
    } else if (const ZEBItemDef* def = call.itemDef()) {
        ItemWindowOptions options = RecordWindowOptions(call);
        options.noNew = !call.hasFlag(FUNCTION_ALLOW_NEW);
        ViewItem(*def, call.options.recNum.asRecNum(), std::move(options));
    }
}

void BrowseItemsFunction(const FunctionCall& call) {
    if (const ZEBItemDef* def = call.itemDef()) {
        BrowseItems(*def, call.command(), RecordWindowOptions(call));
    }
}

void InternalCommandFunction(const FunctionCall& call) {
    // The command goes to the main window even when a form made the call.
    PostCommand(MainWindow(), call.options.itemCmd);
}

void ShowSubViewFunction(const FunctionCall& call) {
    call.showSubView(call.options.viewNum.asRecNum(), IsOwnedByForm(call));
}

void AddSubRecFunction(const FunctionCall& call) {
    const FieldNum field = call.options.additionalInfo;
    if (!Check(call.view && field != 0, "(View != NULL) && (additionalInfo != 0)")) return;
    const RecPtr<> rec = call.formRec();
    // A missing record and a field that yields no array both end here, with nothing opened.
    if (ZEBRecArray* array = rec ? rec->arrayField(field) : nullptr) {
        BrowseSubItems(*array, newItem, {.parentView = call.view, .useParent = IsOwnedByForm(call)});
    }
}

void ShowDialogFunction(const FunctionCall& call) {
    ShowView(call.options.recType.asRecNum(), {.parentView = call.view, .useParent = IsOwnedByForm(call)});
}

void ShowNewItemFolderFunction(const FunctionCall&) {
    ShowTemplateFolder();
}

void ShowFindFolderFunction(const FunctionCall&) {
    ShowFindItemFolder();
}

void ShowReportsFolderFunction(const FunctionCall&) {
    ShowFolderOfMainWindow(reportsFolderNum);
}
