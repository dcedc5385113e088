/*
 * Opens the modal record windows. The overloads that take a type, a definition, an array or a
 * number first fetch a record, then call the overload of the same name that takes a record. That
 * one rejects a null record, settles the title, the option bits and the search, and calls
 * RunWindow(), which builds the window, runs it until it closes and hands back the record shown
 * last. The options are moved along this path, so whatever is needed from them must be read before
 * the move.
 */
#include "zebitems/ui/browse/item_windows.h"

#include "zebitems/model/search/item_search.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/view_window.h"

namespace {

struct WindowKind {
    int id;
    const char* title;
    std::uint32_t options;
};

// A parent view alone does not make its window the owner: useParent must be set as well, and the
// view must have a window. Otherwise the main window's owner is used.
QWidget* OwnerFor(const ItemWindowOptions& options) {
    QWidget* parentWindow = options.parentView ? options.parentView->viewWindow() : nullptr;
    return options.useParent && parentWindow ? parentWindow : MainWindowOwner();
}

ResultCode RunWindow(const WindowKind& kind, RecPtr<>& rec, ItemWindowOptions options) {
    // The form that shows a sub-record's owner may move on while this window is open.
    const auto* subRec = dynamic_cast<const ZEBSubRec*>(rec.get());
    // Not read again: it only keeps the owner alive. Being declared before the window, it is
    // released after the window is destroyed.
    const RecPtr<> arrayOwner = Hold(subRec ? subRec->ownerRec() : nullptr);

    ZEBItemBrowseWindow window({
        .id = kind.id,
        .owner = OwnerFor(options),
        .title = kind.title,
        .rec = Hold(rec.get()),
        .options = kind.options | options.style | (options.noNew ? BROWSE_NO_NEW : 0u),
        .view = std::move(options.view),
        .search = options.search,
        .parentView = options.parentView,
    });
    // The handler can close the window as soon as it is pushed, which is why isDismissed() is
    // asked from here on before each further step.
    window.browseHandlers.push(std::move(options.handler));
    // Only a "Show Window" says that it never ran, since its record is there only to carry the form. The
    // other windows hand back their record however they end, even when a handler closed them at once.
    const bool isShowWindow = kind.id == SHOW_WINDOW_ID;
    if (window.isDismissed() && isShowWindow) return RC_NOT_OPEN;
    // A record whose type has lost its form still opens, so that it can be walked, deleted or undeleted;
    // only a new record shown to fill in a form is pointless without one.
    const ResultCode shown = window.isDismissed() ? RC_OK : window.displayRec();
    // Catches a window that was closed while it displayed its record, and a form that could not be
    // shown. Here, as in the earlier return, `rec` stays what the caller passed.
    if (isShowWindow && (window.isDismissed() || shown != RC_OK)) return RC_NOT_OPEN;
    if (!window.isDismissed()) window.runModal();
    // The user may have moved to another record. Holding it here keeps it alive once the local
    // window is gone.
    rec = Hold(window.curRec());
    return RC_OK;
}

}  // namespace

ResultCode ShowView(RecType type, ItemWindowOptions options) {
    const auto* def = ZEBItemDef::find(type);
    if (!Check(def, "ItemDef != NULL")) return RC_NOT_FOUND;
    // This new record exists only to carry the form and is let go on return; a caller who wants it
    // back uses the overload that takes a record.
    RecPtr<> rec = def->getItem(newItem);
    return ShowView(rec, std::move(options));
}

ResultCode ShowView(RecPtr<>& rec, ItemWindowOptions options) {
    if (!rec) return RC_NOT_FOUND;
    return RunWindow({SHOW_WINDOW_ID, showWindowTitle, SHOW_WINDOW_OPTIONS}, rec, std::move(options));
}

ResultCode ViewItem(const ZEBItemDef& def, ItemCmd cmd, ItemWindowOptions options) {
    RecPtr<> rec = def.getItem(cmd, nullptr, options.search);
    return ViewItem(rec, std::move(options));
}

ResultCode ViewItem(const ZEBItemDef& def, RecNum number, ItemWindowOptions options) {
    RecPtr<> rec = def.getItem(number);
    return ViewItem(rec, std::move(options));
}

ResultCode ViewItem(RecPtr<>& rec, ItemWindowOptions options) {
    if (!rec) return RC_NOT_FOUND;
    WindowKind kind{rec->isSubRec() ? VIEW_SUB_ITEM_WINDOW_ID : VIEW_ITEM_WINDOW_ID, viewItemTitle,
                    VIEW_ITEM_OPTIONS};
    // Categorizing is offered only for a whole record in a window of its own, not for a sub-record
    // or a sub-view.
    if (!rec->isSubRec() && !(options.style & BROWSE_SUB_VIEW)) kind.options |= BROWSE_CATEGORIZE;
    // The search has served its purpose once the record is fetched. This window shows a single
    // record, so it gets nothing to walk.
    options.search = nullptr;
    return RunWindow(kind, rec, std::move(options));
}

ResultCode BrowseItems(RecNum number, ItemWindowOptions options) {
    RecPtr<> rec = FetchItem(number);
    return BrowseItems(nullptr, rec, std::move(options));
}

ResultCode BrowseItems(const ZEBItemDef& def, ItemCmd cmd, ItemWindowOptions options) {
    RecPtr<> rec = def.getItem(cmd, nullptr, options.search);
    return BrowseItems(&def, rec, std::move(options));
}

ResultCode BrowseItems(const ZEBItemDef& def, RecNum number, ItemWindowOptions options) {
    RecPtr<> rec = def.getItem(number);
    return BrowseItems(&def, rec, std::move(options));
}

// With a null `def` the record's own definition is used. If that is not a ZEBItemDef the cast
// gives null, and the answer is RC_NOT_FOUND.
ResultCode BrowseItems(const ZEBItemDef* def, RecPtr<>& rec, ItemWindowOptions options) {
    if (!rec) return RC_NOT_FOUND;
    if (!def) def = dynamic_cast<const ZEBItemDef*>(rec->recDef());
    if (!Check(def, "ItemDef != NULL")) return RC_NOT_FOUND;

    // options.search does not own what it points to, so this local keeps the default search alive
    // until the modal window has closed. A search from the caller takes precedence.
    const auto defaultSearch = options.search ? nullptr : def->defaultSearch();
    if (defaultSearch) options.search = defaultSearch.get();
    auto* walk = dynamic_cast<ZEBDbSearch*>(options.search);
    // Puts the index position on the record shown first, so that stepping starts from there. A new
    // record, with number 0, has no entry to stand on.
    if (walk && walk->usesIndex() && rec->recNum != 0) walk->setCurIndexEntryFromRec(*rec);
    return RunWindow({BROWSE_ITEMS_WINDOW_ID, browseItemsTitle, BROWSE_ITEMS_OPTIONS}, rec,
                     std::move(options));
}

ResultCode BrowseSubItems(ZEBRecArray& array, ItemCmd cmd, ItemWindowOptions options) {
    RecPtr<> rec = array.getItem(cmd, options.search);
    return BrowseSubItems(rec, std::move(options));
}

// Unlike the fetch by number from a definition, this one passes the search along to the array.
ResultCode BrowseSubItems(ZEBRecArray& array, RecNum number, ItemWindowOptions options) {
    RecPtr<> rec = array.getItem(number, options.search);
    return BrowseSubItems(rec, std::move(options));
}

ResultCode BrowseSubItems(RecPtr<>& rec, ItemWindowOptions options) {
    if (!rec) return RC_NOT_FOUND;
    return RunWindow({BROWSE_SUB_ITEMS_WINDOW_ID, browseSubItemsTitle, BROWSE_SUB_ITEMS_OPTIONS}, rec,
                     std::move(options));
}
