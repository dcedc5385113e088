/*
 * Opens the windows for designing views, reports and definitions. Views and reports are handled by
 * entry points in separately loaded modules, while definitions are shown in the ordinary item
 * windows with a special form.
 */
#include "zebitems/ui/function/design_functions.h"

#include "zebitems/entry_points.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/system_forms/system_forms.h"

namespace {

// The result is a temporary that lasts until the end of the caller's statement, so it outlives the
// entry point's run.
ZEBLoadedModule Module(const char* name, const FunctionCall& call) {
    return {ZEBProgram::current(), name, call.controlWindow};
}

}  // namespace

void BrowseViewsFunction(const FunctionCall& call) {
    Module(designModuleName, call).call(BrowseViewsEntry, ZEBItemDef::find(itemViewType), call.command());
}

void DesignViewFunction(const FunctionCall& call) {
    Module(designModuleName, call)
        .call(DesignViewEntry, ZEBItemDef::find(itemViewType), call.options.viewNum.asRecNum());
}

void DesignReportsFunction(const FunctionCall& call) {
    Module(reportModuleName, call).call(DesignReportsEntry, call.command());
}

void DesignReportFunction(const FunctionCall& call) {
    Module(reportModuleName, call).call(DesignReportEntry, call.options.recNum.asRecNum());
}

void BrowseDefinitionsInDesignModeFunction(const FunctionCall&) {
    // Definitions are themselves items, of type itemDefType, which is why the usual browse window
    // can list them.
    ZEBItemDef& def = *ZEBItemDef::find(itemDefType);
    BrowseItems(def, lastOrNewItem, {.view = SetDesignItemView(def.module(), &def)});
}

void DesignDefinitionFunction(const FunctionCall& call) {
    ZEBItemDef& def = *ZEBItemDef::find(itemDefType);
    ViewItem(def, call.options.recNum.asRecNum(),
             {.view = SetDesignItemView(def.module(), &def), .noNew = true});
}
