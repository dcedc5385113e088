#pragma once

#include <QPointer>

#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/ui/browse_handler.h"

/// Keeps a list's rows in step with the records that are saved in a window, for as long as the list lives.
class ZEBSelectListHandler : public ZEBBrowseHandler {
public:
    explicit ZEBSelectListHandler(ZEBItemSelectList* list) : list_(list) {}
    /// A day's events also change in the windows that this one opens, of which it hears nothing.
    ~ZEBSelectListHandler() override { reloadDay(); }

    void recSaved(ZEBRec& rec, SaveKind) override {
        if (list_) list_->updateRecInContainer(rec);
        reloadDay();
    }

private:
    void reloadDay() {
        if (list_ && list_->listsDay()) PostCommand(list_, CMD_RELOAD_LIST);
    }

    QPointer<ZEBItemSelectList> list_;
};
