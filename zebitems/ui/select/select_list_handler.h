#pragma once

#include <QPointer>

#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/ui/browse_handler.h"

/// Keeps a list's rows in step with the records that are saved in a window, for as long as the list lives.
class ZEBSelectListHandler : public ZEBBrowseHandler {
public:
    /// Without `followsSaves` it only drops the rows of records that are deleted in the window: a list must
    /// not offer a record that is gone, whatever its options.
    explicit ZEBSelectListHandler(ZEBItemSelectList* list, bool followsSaves = true)
        : list_(list), followsSaves_(followsSaves) {}
    /// A day's events also change in the windows that this one opens, of which it hears nothing.
    ~ZEBSelectListHandler() override { reloadDay(); }

    void recSaved(ZEBRec& rec, SaveKind kind) override {
        if (!followsSaves_ && kind != SaveKind::deleted) return;
        if (list_) list_->updateRecInContainer(rec);
        reloadDay();
    }

private:
    void reloadDay() {
        if (followsSaves_ && list_ && list_->listsDay()) PostCommand(list_, CMD_RELOAD_LIST);
    }

    QPointer<ZEBItemSelectList> list_;
    bool followsSaves_;
};
