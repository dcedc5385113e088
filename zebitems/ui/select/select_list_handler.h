#pragma once

#include <QPointer>

#include "zebitems/ui/select/select_list.h"
#include "zebprog/ui/browse_handler.h"

/// Keeps a list's rows in step with the records that are saved in a window, for as long as the list lives.
class ZEBSelectListHandler : public ZEBBrowseHandler {
public:
    explicit ZEBSelectListHandler(ZEBItemSelectList* list) : list_(list) {}

    void recSaved(ZEBRec& rec, SaveKind) override {
        if (list_) list_->updateRecInContainer(rec);
    }

private:
    QPointer<ZEBItemSelectList> list_;
};
