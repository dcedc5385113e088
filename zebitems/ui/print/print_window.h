#pragma once

#include <cstdint>
#include <memory>

#include "zebitems/model/item/item_def.h"
#include "zebprog/ui/browse_handler.h"
#include "zebprog/ui/rec_view.h"

/// What to print.
struct PrintRequest {
    /// A print form's report list overrules it.
    RecNum reportNum = 0;
    /// The type of the records to print; with 0 the print form or the report tells it.
    RecType itemType = 0;
    /// PrintFlag bits.
    std::uint32_t printFlags = 0;
    ZEBRecView* parentView = nullptr;
};

/// Has the report module print the records that `optionsForm` selects, on the printer chosen there, which
/// stays the program's. Without a form it prints all records of the type, and needs a parent window.
void PrintReportFunction(QWidget* parentWindow, ZEBRecView* optionsForm, const PrintRequest& request);

struct PrintWindowOptions {
    PrintRequest request;
    /// The parent view's window owns the print window, in place of the main window.
    bool ownedByParent = true;
    std::shared_ptr<ZEBBrowseHandler> handler;
    /// The form to use in place of the record's own.
    std::unique_ptr<ZEBRecView> view;
    /// BrowseOption bits besides the window's own.
    std::uint32_t style = 0;
};

// Each shows a record's form as the print form and returns when the window has closed, with RC_OK however it
// ended. Without a record it answers RC_NOT_FOUND. Record number 0 stands for a new record.

ResultCode ShowPrintWindow(RecPtr<> rec, PrintWindowOptions options);
ResultCode ShowPrintWindow(const ZEBItemDef& def, ItemCmd cmd, ZEBSearch* search, PrintWindowOptions options);
ResultCode ShowPrintWindow(const ZEBItemDef& def, RecNum number, PrintWindowOptions options);
