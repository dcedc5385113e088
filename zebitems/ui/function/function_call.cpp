/*
 * Gives a running function access to the form it was started from: the record shown, the changes
 * typed but not yet taken over, and the list to refresh. Work on the form's record follows a fixed
 * order, seen in showSubView(): take the display into the record, act on it, then display it
 * again.
 */
#include "zebitems/ui/function/function_call.h"

#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebitems/ui/select/select_list_handler.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/rec_browse.h"

ZEBItemDef* FunctionCall::itemDef() const {
    ZEBItemDef* def = ZEBItemDef::find(options.recType.asRecNum());
    Check(def, "ItemDef != NULL");
    return def;
}

RecPtr<> FunctionCall::formRec() const {
    return Check(view && view->curRec(), "View != NULL") ? Hold(view->curRec()) : nullptr;
}

RecPtr<ZEBItem> FunctionCall::formItem() const {
    auto rec = formRec();
    if (!rec) return nullptr;
    auto item = RecCast<ZEBItem>(std::move(rec));
    Check(item, "BrowseWindow->curRec->isItem ()");
    return item;
}

bool FunctionCall::takeDisplayIntoRec() const {
    ZEBRecBrowse* window = view ? view->browseWindow() : nullptr;
    // A display without changes counts as taken and is not loaded. False when there is no browse
    // window or loading fails.
    return window && (!window->hasRecChanged() || window->loadRecFromDisplay() == RC_OK);
}

void FunctionCall::displayRecAgain() const {
    ZEBRecBrowse* window = view ? view->browseWindow() : nullptr;
    // The window may have been dismissed while the function ran, and is then left alone.
    if (window && !window->isDismissed()) window->displayRec();
}

void FunctionCall::showSubView(RecNum viewNum, bool ownedByForm) const {
    if (!Check(view && viewNum != 0, "(View != NULL) && (viewNum != 0)")) return;
    RecPtr<> rec = formRec();
    // The sub view works on the same record, so what was typed must be in it first; if that fails,
    // nothing opens.
    if (!rec || !takeDisplayIntoRec()) return;
    auto form = ZEBRecView::getItemView(rec->recDef(), viewNum);
    if (!form) return;

    ViewItem(rec, {.view = std::move(form),
                   .style = BROWSE_SUB_VIEW,
                   .parentView = view,
                   .useParent = ownedByForm,
                   .noNew = true});
    displayRecAgain();
}

std::shared_ptr<ZEBBrowseHandler> FunctionCall::refreshHandler() const {
    ZEBItemSelectList* list = view && hasFlag(FUNCTION_REFRESH_LIST) ? FindFirstSelectList(view) : nullptr;
    return list ? std::make_shared<ZEBSelectListHandler>(list) : nullptr;
}

// The search goes by record number alone, and each link's number is added whatever type it leads
// to. A record without links gives an empty list with the option still set.
std::unique_ptr<ZEBItemSearch> MakeLinkedRecordsSearch(RecType type, const ZEBItem& rec) {
    auto search = std::make_unique<ZEBItemSearch>(0, type);
    search->options |= SEARCH_REC_NUM_LIST;
    search->indexNum = 0;
    for (const ZEBLinkSubItem& link : rec.linkList)
        search->recNumList.push_back(link.linkedRecNum.asRecNum());
    return search;
}
