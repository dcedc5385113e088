/*
 * Runs a ZEBFindWindow modally on a record. The overloads that fetch a record first pass it on to
 * the one that takes it, so the window is built in one place.
 */
#include "zebitems/ui/find/find_item.h"

#include "zebitems/ui/find/find_window.h"

ResultCode FindItem(ZEBRec& rec, FindOptions options) {
    // Any end other than CMD_CANCEL counts as RC_OK.
    return ZEBFindWindow(rec, std::move(options)).runModal() == CMD_CANCEL ? RC_NOT_LOADED : RC_OK;
}

ResultCode FindItem(const ZEBItemDef& def, ItemCmd cmd, ZEBSearch* search, FindOptions options) {
    const auto rec = def.getItem(cmd, nullptr, search);
    return rec ? FindItem(*rec, std::move(options)) : RC_NOT_FOUND;
}

ResultCode FindItem(const ZEBItemDef& def, RecNum number, FindOptions options) {
    const auto rec = def.getItem(number);
    return rec ? FindItem(*rec, std::move(options)) : RC_NOT_FOUND;
}
