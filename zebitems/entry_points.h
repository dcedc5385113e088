#pragma once

// The entry points of the modules that are loaded by name. A module includes this header and defines its own;
// the items module links to none of them and calls them through ZEBLoadedModule. Each runs to its end before
// it returns, and owns its windows by module->window(), or by the main window when that is null.

#include <cstdint>

#include "zebitems/model/item/item_def.h"
#include "zebprog/core/loaded_module.h"

class ZEBItemSearch;
class ZEBPrinter;
class ZEBRecView;

inline constexpr const char* designModuleName = "ZEBWKD01";
inline constexpr const char* reportModuleName = "ZEBWKT01";

/// Declares a function that is exported as `symbol`, and `<function>Entry` to look it up with. The symbol
/// spells out the arguments, so a module that was built for other arguments is not called.
#define ZEB_ENTRY_POINT(function, symbol, ...)                        \
    ResultCode function(__VA_ARGS__) asm(symbol);                     \
    inline constexpr EntryPoint<decltype(function)> function##Entry { \
        symbol                                                        \
    }

// The design module.

/// Edits the view that `command` reaches among all views, and lets the user move to the others.
ZEB_ENTRY_POINT(BrowseViews, "BrowseViews__FP9ZEBModuleP10ZEBItemDef7ItemCmd", ZEBModule* module,
                ZEBItemDef* viewsDef, ItemCmd command);
/// Edits one view; with 0 a new one.
ZEB_ENTRY_POINT(DesignView, "DesignView__FP9ZEBModuleP10ZEBItemDefUl", ZEBModule* module,
                ZEBItemDef* viewsDef, RecNum viewNum);

// The report module.

ZEB_ENTRY_POINT(DesignReports, "DesignReports__FP9ZEBModule7ItemCmd", ZEBModule* module, ItemCmd command);
/// Edits one report; with 0 a new one.
ZEB_ENTRY_POINT(DesignReport, "DesignReport__FP9ZEBModuleUl", ZEBModule* module, RecNum reportNum);

/// The `flags` of the functions that print. Stored.
enum PrintFlag : std::uint32_t {
    PRINT_PREVIEW = 0x1,
    PRINT_ASK_PAPER = 0x2,  ///< The job properties come up first, and cancelling them prints nothing.
};

/// Prints or previews a report over the records of `search`, which stays the caller's. Either form may be
/// null.
ZEB_ENTRY_POINT(PrintItemReport,
                "PrintItemReport__FP9ZEBModuleUlP10ZEBPrinterP13ZEBItemSearchUiP10ZEBRecViewT6",
                ZEBModule* module, RecNum reportNum, ZEBPrinter* printer, ZEBItemSearch* search,
                std::uint32_t printFlags, ZEBRecView* optionsForm, ZEBRecView* parentForm);
