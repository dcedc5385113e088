/*
 * Runs the find commands of forms and icons: opening a find window, listing the records that start
 * with a typed text, and editing a form's advanced search. A call from an icon is passed to the
 * icon, and other finds need an item definition. RefreshListFunction picks the controls and the
 * field, then leaves the checking and searching to ListRecordsStartingWith.
 */
#include "zebitems/ui/find/find_functions.h"

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/search/condition_value.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/ui/find/find_item.h"
#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/form/special_values.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/view_window.h"

namespace {

void ListRecordsStartingWith(ZEBItemSelectList* list, RecType type, FieldNum field, ZEBEntryField* value) {
    // Callers pass on the results of their control lookups untested, so a form that lacks the list
    // or the entry field is caught here.
    if (!Check(list, "SelectList != NULL") || !Check(value, "Control != NULL")) return;
    const ZEBString text = value->text();
    // A text that is no value of the field would list nothing, as if no record held it. The box asks for
    // whichever field is chosen beside it, so the message names that field.
    if (const auto expected = ConditionValueFault(type, field, text, FieldText::stored)) {
        value->reportInputFault(*expected, ZEBFunctionOptions::fieldNameGivenRecType(type, field));
        return;
    }
    auto search = std::make_shared<ZEBItemSearch>(itemTypeIndexNum, type);
    search->addAndFieldMatch(type, field, SearchOp::StartsWith, text);
    search->setBestIndex(type, field, text, text);
    // The search has to be in place before the reload, which is what fills the list from it. On an
    // input fault neither is reached, and the earlier results stay.
    list->setSearch(std::move(search));
    list->reload();
}

/// A copy of the form's stored search, so that Cancel leaves that as it was; or else a new one.
RecPtr<> SearchItemToEdit(const ZEBRecView& view) {
    // A search of another class, or one without a stored item, counts as none, so editing starts
    // from a new item.
    const auto* advanced = dynamic_cast<const ZEBItemSearch*>(view.advancedSearch.get());
    if (advanced && advanced->advancedSearchItem) return advanced->advancedSearchItem->copyRec();
    return NewItem(searchType);
}

}  // namespace

void FindItemFunction(const FunctionCall& call) {
    if (call.icon) {
        call.icon->findItem(FindStart::empty);
    } else if (const ZEBItemDef* def = call.itemDef()) {
        // Without an icon or a definition the call does nothing.
        FindItem(*def, call.options.recNum.asRecNum());
    }
}

void FindItemFromTemplateFunction(const FunctionCall& call) {
    if (call.icon) {
        call.icon->findItem(FindStart::fromTemplate);
    } else if (const ZEBItemDef* def = call.itemDef()) {
        // One flag decides both settings, so a parent view is passed only when the find is also to
        // move it.
        const bool movesCaller = call.hasFlag(FUNCTION_MOVE_CALLER);
        FindItem(*def, call.options.recNum.asRecNum(),
                 {.fromTemplate = true,
                  .parentView = movesCaller ? call.view.data() : nullptr,
                  .movesParent = movesCaller});
    }
}

void RefreshListFunction(const FunctionCall& call) {
    ZEBRecView* view = call.view;
    if (!Check(view, "View != NULL")) return;
    const RecType type = call.options.recType.asRecNum();
    const FieldNum field = call.options.additionalInfo;
    // With neither a type nor a field stored in the function, the user's choices in the form's own
    // controls supply both. Otherwise the stored pair is used, and the text comes from the search
    // condition control.
    if (type == anyType && field == 0) {
        ListRecordsStartingWith(FindSpecialControl<ZEBItemSelectList>(view, searchResultsControlId),
                                SpecialControlChoice(view, typeListControlId),
                                static_cast<FieldNum>(SpecialControlChoice(view, fieldNameControlId)),
                                FindSpecialControl<ZEBEntryField>(view, searchValueControlId));
        return;
    }
    auto* list = FindSpecialControl<ZEBItemSelectList>(view, contentsListControlId);
    if (!list) list = FindSpecialControl<ZEBItemSelectList>(view, contentsControlId);
    // The kind is set to contentsListControlId even when the list was found under the other id.
    if (list) list->setListKind(contentsListControlId);
    ListRecordsStartingWith(list, type, field,
                            FindSpecialControl<ZEBEntryField>(view, searchConditionControlId));
}

void SetAdvancedSearchFunction(const FunctionCall& call) {
    if (!Check(call.view, "View != NULL")) return;
    const auto item = SearchItemToEdit(*call.view);
    if (!Check(item, "SearchItem != NULL")) return;
    const ResultCode result =
        FindItem(*item, {.parentView = call.view, .ownedByParent = true, .advanced = true});
    // The view is tested again because the form can be gone by the time FindItem returns. Any
    // result other than RC_OK leaves the control's mark as it was.
    if (result != RC_OK || !call.view || !call.controlWindow) return;

    // The mark follows the search that the view holds now, so it is also taken away when there is
    // none.
    MarkAdvancedSearch(call.controlWindow, call.view->advancedSearch != nullptr);
    if (const auto handler = call.view->viewWindow()->browseHandlers.first()) {
        handler->controlChanged(call.controlWindow);
    }
}
