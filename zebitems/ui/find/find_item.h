#pragma once

#include <memory>

#include "zebitems/model/item/item_def.h"
#include "zebprog/ui/browse_handler.h"
#include "zebprog/ui/rec_view.h"

struct FindOptions {
    std::shared_ptr<ZEBBrowseHandler> handler;
    /// The find form; null for the form of the record's type.
    std::unique_ptr<ZEBRecView> view;
    /// The values entered in the record are the criteria.
    bool fromTemplate = false;
    /// The form that asks, or null.
    ZEBRecView* parentView = nullptr;
    /// First, Prev, Next and Last move the window of `parentView` instead of opening one.
    bool movesParent = false;
    /// The window of `parentView`, not the main window, owns the find window.
    bool ownedByParent = false;
    /// The record is a stored search, and OK makes it the advanced search of `parentView`.
    bool advanced = false;
};

/// Runs the find window on `rec` modally. RC_NOT_LOADED when it ended with Cancel.
ResultCode FindItem(ZEBRec& rec, FindOptions options = {});

// These fetch the record first, and answer RC_NOT_FOUND when there is none. Number 0 gives a new one.
ResultCode FindItem(const ZEBItemDef& def, ItemCmd cmd, ZEBSearch* search, FindOptions options = {});
ResultCode FindItem(const ZEBItemDef& def, RecNum number, FindOptions options = {});
