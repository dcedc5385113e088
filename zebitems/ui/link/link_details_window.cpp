#include "zebitems/ui/link/link_details_window.h"

#include "zebitems/model/item/item.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/rec_view.h"
#include "zebprog/ui/view_window.h"

ZEBLinkDetailsWindow::ZEBLinkDetailsWindow(ZEBRecView& view, RecNum linkedRecNum)
    : ZEBEntryWindow(LINK_DETAILS_WINDOW_ID, view.viewWindow()),
      relationship_(new ZEBEntryField(InDialog(this, RELATIONSHIP_FIELD_ID))) {
    // A link that was removed and made again since the last save is there twice. The one in force is meant.
    if (const auto* item = dynamic_cast<const ZEBItem*>(view.curRec())) {
        link_ = Hold(item->linkList.findIf(
            [=](const ZEBLinkSubItem& link) { return link.linkedRecNum == linkedRecNum; }));
    }
    if (Check(link_, "link != NULL")) relationship_->setValue(link_->relationship);
}

ResultCode ZEBLinkDetailsWindow::loadDataFromDisplay() {
    if (!link_) return RC_OK;
    relationship_->getValue(link_->relationship);
    link_->saveChanges();
    return RC_OK;
}
