#pragma once

#include <cstdint>
#include <memory>

#include "zebitems/model/item/item_def.h"
#include "zebprog/ui/browse_handler.h"
#include "zebprog/ui/browse_options.h"
#include "zebprog/ui/rec_view.h"

/// How an item window is opened.
struct ItemWindowOptions {
    /// Hears of the window's saves.
    std::shared_ptr<ZEBBrowseHandler> handler;
    /// What a command fetches through and a browsing window walks. It stays the caller's.
    ZEBSearch* search = nullptr;
    /// The form to use in place of the record's own.
    std::unique_ptr<ZEBRecView> view;
    /// BrowseOption bits besides the entry point's own.
    std::uint32_t style = 0;
    ZEBRecView* parentView = nullptr;
    /// The parent view's window owns the new one, and is blocked while it is open.
    bool useParent = false;
    /// The window offers neither New nor Copy.
    bool noNew = false;
};

// Each opens a record window and returns when it has closed, with RC_OK however it ended. Without a record
// it answers RC_NOT_FOUND. A record whose type has no form opens with a note that says so, but ShowView then
// answers RC_NOT_OPEN and opens nothing, as it does when its window is closed before it could run. Record
// number 0 stands for a new record. The forms that take a record replace it by the one that the window showed
// last.

/// "Show Window": a form whose record is only there to carry it.
ResultCode ShowView(RecType type, ItemWindowOptions options = {});
ResultCode ShowView(RecPtr<>& rec, ItemWindowOptions options = {});

/// "View Item": one record or sub-record.
ResultCode ViewItem(const ZEBItemDef& def, ItemCmd cmd, ItemWindowOptions options = {});
ResultCode ViewItem(const ZEBItemDef& def, RecNum number, ItemWindowOptions options = {});
ResultCode ViewItem(RecPtr<>& rec, ItemWindowOptions options = {});

/// "Browse Items": the records that pass the search, or without one those of the definition, which is the
/// record's own where none is given.
ResultCode BrowseItems(RecNum number, ItemWindowOptions options = {});
ResultCode BrowseItems(const ZEBItemDef& def, ItemCmd cmd, ItemWindowOptions options = {});
ResultCode BrowseItems(const ZEBItemDef& def, RecNum number, ItemWindowOptions options = {});
ResultCode BrowseItems(const ZEBItemDef* def, RecPtr<>& rec, ItemWindowOptions options = {});

/// "Browse SubItems": the sub-records of an array. What is saved there is stored with the array's owner.
ResultCode BrowseSubItems(ZEBRecArray& array, ItemCmd cmd, ItemWindowOptions options = {});
ResultCode BrowseSubItems(ZEBRecArray& array, RecNum number, ItemWindowOptions options = {});
ResultCode BrowseSubItems(RecPtr<>& rec, ItemWindowOptions options = {});
