/*
 * Passes calls that come with pointers on to the design windows, which take references, so module
 * and viewsDef must not be null.
 */
#include "zebitems/entry_points.h"

#include "zebdesign/editor/design_window.h"

ResultCode BrowseViews(ZEBModule* module, ZEBItemDef* viewsDef, ItemCmd command) {
    return BrowseDesigns(*module, *viewsDef, command);
}

ResultCode DesignView(ZEBModule* module, ZEBItemDef* viewsDef, RecNum viewNum) {
    return EditDesign(*module, *viewsDef, viewNum);
}
