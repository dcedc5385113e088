#pragma once

#include <QPointer>

#include "zebitems/model/item/item.h"
#include "zebprog/ui/browse_handler.h"
#include "zebprog/ui/rec_container.h"

class ZEBDbSearch;

/// Links each record saved in a record window to `item`, and unlinks one that is deleted there.
class ZEBLinkBrowseHandler : public ZEBBrowseHandler {
public:
    /// `container` is kept up to date, and the number list of `search` gains each newly linked record. Either
    /// may be null. The search must outlive the window that the handler serves.
    ZEBLinkBrowseHandler(ZEBRecContainer* container, ZEBItem& item, ZEBDbSearch* search = nullptr);

    void recSaved(ZEBRec& rec, SaveKind kind) override;

private:
    QPointer<ZEBRecContainer> container_;
    RecPtr<ZEBItem> item_;
    ZEBDbSearch* search_;
};
