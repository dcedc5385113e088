// Reports are designed in the same editor as views.
#include "zebdesign/editor/design_window.h"
#include "zebitems/entry_points.h"

ResultCode DesignReports(ZEBModule* module, ItemCmd command) {
    return BrowseDesigns(*module, *ZEBItemDef::find(reportType), command);
}

ResultCode DesignReport(ZEBModule* module, RecNum reportNum) {
    return EditDesign(*module, *ZEBItemDef::find(reportType), reportNum);
}
