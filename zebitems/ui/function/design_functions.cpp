#include "zebitems/ui/function/design_functions.h"

#include "zebitems/entry_points.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/system_forms/system_forms.h"

namespace {

ZEBLoadedModule Module(const char* name, const FunctionCall& call) {
    return {ZEBProgram::current(), name, call.controlWindow};
}

ItemCmd Command(const FunctionCall& call) {
    return static_cast<ItemCmd>(call.options.itemCmd.value());
}

}  // namespace

void BrowseViewsFunction(const FunctionCall& call) {
    Module(designModuleName, call).call(BrowseViewsEntry, ZEBItemDef::find(itemViewType), Command(call));
}

void DesignViewFunction(const FunctionCall& call) {
    Module(designModuleName, call)
        .call(DesignViewEntry, ZEBItemDef::find(itemViewType), call.options.viewNum.asRecNum());
}

void DesignReportsFunction(const FunctionCall& call) {
    Module(reportModuleName, call).call(DesignReportsEntry, Command(call));
}

void DesignReportFunction(const FunctionCall& call) {
    Module(reportModuleName, call).call(DesignReportEntry, call.options.recNum.asRecNum());
}

void BrowseDefinitionsInDesignModeFunction(const FunctionCall&) {
    ZEBItemDef& def = *ZEBItemDef::find(itemDefType);
    BrowseItems(def, lastOrNewItem, {.view = SetDesignItemView(def.module(), &def)});
}

void DesignDefinitionFunction(const FunctionCall& call) {
    ZEBItemDef& def = *ZEBItemDef::find(itemDefType);
    ViewItem(def, call.options.recNum.asRecNum(),
             {.view = SetDesignItemView(def.module(), &def), .noNew = true});
}
