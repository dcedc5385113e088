/*
 * Makes, browses and edits links of the form's record. Each function takes a FunctionCall, whose
 * view, flags and additional info decide what runs. Two paths add a link here through addLink(): a
 * business chosen in a combo box of the form itself, or a row of a result list, linked to the
 * record of the parent form. The others open a window and pass it the item or the view. Lists that
 * show links are reloaded after the change, as they are not redrawn by the functions here
 * otherwise.
 */
#include "zebitems/ui/link/link_functions.h"

#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/browse/link_browse_handler.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/form/special_values.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebitems/ui/link/link_details_window.h"
#include "zebitems/ui/link/link_window.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/view_window.h"

namespace {

// The call's additionalInfo names the control and additionalInfo2 its type; with another type, or
// without the control, nothing happens.
void LinkChosenBusiness(const FunctionCall& call) {
    if (call.options.additionalInfo2 != CONTROL_TYPE_DEFINEABLE_COMBOBOX) return;
    const auto* names = FindSpecialControl<ZEBComboBox>(call.view, call.options.additionalInfo);
    if (!names) return;
    // The handle of the chosen entry is used as the record number to link to, so 0 means that no
    // record is chosen.
    if (names->selectedHandle() == 0) {
        ZEBMsg::userMsg(
            "No business record is selected.  Select an existing business record before attempting to "
            "create a link.");
    } else if (const auto item = call.formItem()) {
        item->addLink(names->selectedHandle());
    }
}

// The list belongs to the calling form, but the link is added to the record of the form that
// opened it.
void LinkSelectedRowToParent(const FunctionCall& call) {
    const auto* list = FindSpecialControl<ZEBItemSelectList>(call.view, searchResultsControlId);
    if (!list) return;
    const ZEBSelectListObject* row = list->selectedObject();
    if (!row || row->isHeading()) {
        ZEBMsg::userMsg(
            "No record is selected.  Select an existing record before attempting to create a link.");
        return;
    }
    // The guarded pointer turns null if the parent form is destroyed while the link is being
    // added.
    const QPointer<ZEBRecView> parent = call.view->parentView();
    auto* item = parent ? dynamic_cast<ZEBItem*>(parent->curRec()) : nullptr;
    if (!Check(item, "parentView != NULL")) return;
    // Only whole records can be linked, so a sub-record's row stands for its owner.
    item->addLink(row->arrayField ? row->parent()->recNum : row->recNum, LinkKind::user, {},
                  Duplicates::refuse);
    ReloadFirstSelectList(parent);
}

}  // namespace

void AddLinkToNewRecFunction(const FunctionCall& call) {
    const auto item = call.formItem();
    if (!item) return;
    const RecType type =
        SpecialControlChoice(call.view, typeListControlId, call.options.additionalInfo.asRecNum());
    const ZEBItemDef* def = ZEBItemDef::find(type);
    // A new record needs one definite type, so a choice of anyType is refused along with an
    // unknown one.
    if (!Check(def && type != anyType, "ItemDef != NULL")) return;

    if (call.hasFlag(FUNCTION_BROWSE_LINKED)) {
        // The handler and the window get bare pointers to this search, so it has to stay alive
        // until BrowseItems() returns.
        const auto linked = MakeLinkedRecordsSearch(type, *item);
        BrowseItems(*def, call.commandOr(firstOrNewItem),
                    {.handler = std::make_shared<ZEBLinkBrowseHandler>(nullptr, *item, linked.get()),
                     .search = linked.get()});
    } else {
        ViewItem(*def, newItem,
                 {.handler = std::make_shared<ZEBLinkBrowseHandler>(nullptr, *item),
                  .parentView = call.view,
                  .useParent = true,
                  .noNew = true});
    }
    ReloadFirstSelectList(call.view);
}

void AddLinkToExistingRecFunction(const FunctionCall& call) {
    if (!call.formItem()) return;
    OpenLinkWindow(*call.view);
    // The link window is already open on the calling form when the folder in which the user can
    // look for a record is brought forward.
    PostCommand(ShowFindItemFolder(), CMD_ACTIVATE_WINDOW);
}

void BrowseLinksInMaintModeFunction(const FunctionCall& call) {
    if (const auto item = call.formItem()) {
        BrowseSubItems(item->linkList, firstItem, {.parentView = call.view, .useParent = true});
    }
}

void ShowLinksFunction(const FunctionCall& call) {
    if (call.formRec()) call.showSubView(showLinksView);
}

void LinkSelectedFunction(const FunctionCall& call) {
    if (!Check(call.view, "View != NULL")) return;
    // A control number in additionalInfo selects the combo box path; 0 selects the row of the
    // result list.
    if (call.options.additionalInfo != 0) {
        LinkChosenBusiness(call);
    } else {
        LinkSelectedRowToParent(call);
    }
}

void ShowLinkDetailsFunction(const FunctionCall& call) {
    if (!call.view) {
        ZEBMsg::userMsg("Unable to execute showLinkDetails Function. \nView does not exist.");
        return;
    }
    const auto* list = FindSpecialControl<ZEBItemSelectList>(call.view, linkListControlId);
    if (!Check(list, "SelectList != NULL")) return;
    const ZEBSelectListObject* row = list->selectedObject();
    if (!row || row->isHeading()) {
        ZEBMsg::userMsg(row ? "No link is highlighted.  You must select an existing link (not a heading)."
                            : "No link is highlighted.  You must select an existing link.",
                        MsgStyle::warning, call.view->viewWindow());
        return;
    }
    // The row's number is that of the linked record, and the view supplies the record that the
    // link starts from.
    ZEBLinkDetailsWindow window(*call.view, row->recNum);
    DoEntryWindow(window);
}
