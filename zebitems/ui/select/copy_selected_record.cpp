/*
 * Brings the record of the selected row into the form that opened the calling one, and then closes
 * the calling form. The row is first resolved to a record, or to the default entry of an array in
 * it, until its type matches the target. The values then go into the parent form's own record or,
 * with FUNCTION_ADD_TO_LIST, into a new entry of a list there. Every early return leaves the
 * calling form open, so the user can choose again.
 */
#include "zebitems/ui/select/copy_selected_record.h"

#include "zebitems/ui/controls/sub_item_list.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/rec_browse.h"

namespace {

// "Address" becomes "Addresses" and "Contact" becomes "Contacts"; the case of the last letter does
// not matter.
ZEBString MakePluralName(const ZEBString& name) {
    return name + (name.endsWith(u's', Qt::CaseInsensitive) ? "es" : "s");
}

RecPtr<> FetchRowRecord(const ZEBSelectListObject& row) {
    // An arrayField of 0 marks a whole record. Otherwise the row's number counts within that array
    // of the owner, whose own number is on the parent row.
    if (row.arrayField == 0) return FetchItem(row.recNum);
    const auto owner = FetchItem(row.parent()->recNum);
    const auto* array = owner ? owner->findField<ZEBRecArray>(row.arrayField) : nullptr;
    return array ? Hold(array->find(row.recNum)) : nullptr;
}

/// The row's record, or the record that holds its sub-record, when it was deleted after it was listed: in a
/// window that the list did not open, of which the list hears nothing. Else null.
RecPtr<> DeletedRowRecord(const ZEBSelectListObject& row) {
    const RecNum number = row.arrayField == 0 ? row.recNum : row.parent()->recNum;
    // A sub-record is looked up through its owner, since only whole records are fetched by number.
    auto stored = FetchItem(number, {.includeDeleted = true});
    return stored && stored->isDeleted() ? std::move(stored) : nullptr;
}

ZEBSubItemList* FindSubItemList(ZEBRecView* view, RecType type) {
    const auto* form = AGeneralItemView::of(view);
    return form ? form->findSubItemList(type) : nullptr;
}

/// RC_NOT_FOUND when neither `parent` nor its own parent has a list of such records.
ResultCode AddToList(ZEBRecView& parent, const ZEBRec& source) {
    ZEBSubItemList* list = FindSubItemList(&parent, source.recType());
    // The parent form is tried first, then the form that opened it.
    if (!list) list = FindSubItemList(parent.parentView(), source.recType());
    const auto copy = list && list->itemArray() ? list->itemArray()->getItem(newItem) : nullptr;
    // This also covers a list without an array and an array that gives no new entry.
    if (!copy) return RC_NOT_FOUND;
    copy->copyRecData(source);
    const ResultCode result = copy->save();
    // The list is refreshed only after a successful save, so it does not show an entry that was
    // not stored.
    if (result == RC_OK) list->updateItemList(*copy);
    return result;
}

}  // namespace

void CopySelectedRecordFunction(const FunctionCall& call) {
    if (!Check(call.view, "View != NULL")) return;
    auto* list = FindSpecialControl<ZEBItemSelectList>(call.view, searchResultsControlId);
    if (!list) list = FindSpecialControl<ZEBItemSelectList>(call.view, businessAddressListControlId);
    ZEBRecView* parent = call.view->parentView();
    if (!Check(list, "SelectList != NULL") || !Check(parent && parent->curRec(), "parentView != NULL"))
        return;

    const bool addsToList = call.hasFlag(FUNCTION_ADD_TO_LIST);
    // The target is the type that the copy must have: that of the list's items when adding, else
    // that of the parent form's record.
    const ZEBRecDef* target =
        addsToList ? ZEBRecDef::getItemDef(list->itemType()) : parent->curRec()->recDef();
    if (!Check(target, "RecDef != NULL")) return;
    const ZEBString& name = target->name();
    ZEBRecBrowse* window = call.view->browseWindow();
    const auto tell = [window](const ZEBString& text) { ZEBMsg::userMsg(text, MsgStyle::warning, window); };
    const ZEBString noneSelected = "No " + name + " is selected.  You must select an existing " + name +
                                   " or a record that contains " + MakePluralName(name) + ".";

    const ZEBSelectListObject* row = list->selectedObject();
    if (!row || row->isHeading()) return tell(noneSelected);
    RecPtr<> source = FetchRowRecord(*row);
    if (const auto deleted = source ? nullptr : DeletedRowRecord(*row)) {
        // This tells the list about the deletion it missed, before the user is asked to choose
        // another row.
        list->updateRecInContainer(*deleted);
        return tell("The selected record has been deleted.  Select a different record.");
    }
    if (!Check(source, "SourceRec != NULL")) return;
    // A record of another type that holds an array of the target type stands for that array's
    // default entry. A record already of the target type is used as it is.
    if (const auto* array = source->findRecArray(target->type());
        array && source->recType() != target->type()) {
        source = Hold(array->defaultItem());
        if (!source) {
            return tell("The selected record does not contain any " + MakePluralName(name) +
                        ".  Select a different record.");
        }
    }
    if (source->recType() != target->type()) return tell(noneSelected);

    if (!addsToList) {
        parent->showValues(*source);
    } else if (const ResultCode result = AddToList(*parent, *source); result != RC_OK) {
        // Only a missing place for the copy is reported here; other results end the function
        // without a message from it.
        if (result == RC_NOT_FOUND) tell(noneSelected);
        return;
    }
    // Posting the command lets this function finish before the window that holds its view is
    // closed.
    PostCommand(window, CMD_CANCEL);
}
