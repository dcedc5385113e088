// What each kind of select list shows.

#include "zebitems/model/view/view_item.h"
#include "zebitems/ui/calendar/day_list.h"
#include "zebitems/ui/calendar/show_reminders.h"
#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/form/special_values.h"
#include "zebitems/ui/select/folder_tree.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/wait_cursor.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"

namespace {

/// Set on a window none of whose lists may load.
constexpr auto refusesLoadingProperty = "refusesLoading";

/// The business that the box has selected, unless the user went on to type another name.
RecNum ChosenBusiness(const ZEBComboBox& names) {
    // An editable box keeps its index while the user types. After choosing "Baker" and typing
    // "Baker Street" the index still points to "Baker", the texts differ, and the result is 0, as
    // with nothing selected.
    const int selected = names.currentIndex();
    return selected >= 0 && SameText(names.currentText(), names.itemText(selected)) ? names.selectedHandle()
                                                                                    : 0;
}

}  // namespace

// A contents list gets its search only from reloadForViewSearch(), when the form's controls can be
// read. Lists that show no search are filled by loadItems() from other sources.
void ZEBItemSelectList::setUpSearch() {
    if (!showsSearch() || kind_ == contentsListControlId) return;
    if (kind_ == businessAddressListControlId) {
        setUpBusinessSearch();
    } else if (options_ & LIST_ADVANCED_SEARCH) {
        if (view()) setSearch(view()->advancedSearch);
    } else if (itemType_ != anyType) {
        setSearch(std::make_shared<ZEBItemSearch>(0, itemType_));
    }
}

void ZEBItemSelectList::setUpBusinessSearch() {
    // The box with the business name is looked for in the parent view, not in the form that holds
    // this list.
    const auto* names =
        FindSpecialControl<ZEBComboBox>(view() ? view()->parentView() : nullptr, businessNameControlId);
    if (!names) {
        refuseLoading("No corresponding business was found for this select list.");
    } else if (const RecNum business = ChosenBusiness(*names)) {
        setSearch(std::make_shared<ZEBItemSearch>(0, anyType, ZEBString(), nullptr, business));
    } else {
        refuseLoading(
            "No business record is selected.  Select an existing business record before attempting to show "
            "it's addresses.");
    }
}

void ZEBItemSelectList::refuseLoading(const ZEBString& reason) {
    // Marked before the message is shown, because a message box lets other commands in and one of
    // them could reload the list. The mark is on the window, so it stops the other lists there
    // too.
    window()->setProperty(refusesLoadingProperty, true);
    ZEBMsg::userMsg(reason);
}

bool ZEBItemSelectList::mayLoad() const {
    // A window that was never marked has no such property, which reads as false, so loading is
    // allowed by default.
    return !window()->property(refusesLoadingProperty).toBool();
}

ResultCode ZEBItemSelectList::reload() {
    // A refused list takes the loadItems() path, which returns RC_NOT_OPEN without touching the
    // rows.
    const bool inBackground = (options_ & LIST_BACKGROUND_LOAD) && showsSearch() && mayLoad();
    return inBackground ? backgroundLoadItems() : loadItems();
}

ResultCode ZEBItemSelectList::reloadForViewSearch(bool force) {
    if (!view()) return RC_OK;
    auto wanted = GetSearchFromView(*view());
    // Before the first search is set the cast gives null, so isSameSearch() must cope with null.
    if (!force && wanted->isSameSearch(dynamic_cast<const ZEBItemSearch*>(search().get()))) return RC_OK;
    setSearch(std::move(wanted));
    reload();
    return RC_OK;
}

ResultCode ZEBItemSelectList::loadItems() {
    if (!mayLoad()) return RC_NOT_OPEN;
    if (showsSearch()) {
        const ResultCode result = ZEBRecContainer::loadItems();
        // Opens every row so that the addresses below the business are visible at once.
        if (kind_ == businessAddressListControlId) expandAll();
        return result;
    }

    // A message box lets other commands in, which must not find the list half loaded.
    const DeferMessages defer;
    const WaitCursor wait;
    // Cleared only after messages are deferred, so no other command meets the empty or half-filled
    // list.
    removeAllObjects();
    if (showsLinks()) {
        loadLinks();
    } else if (kind_ == contentsControlId) {
        loadFolderTree();
    } else {
        loadViews();
    }
    return RC_OK;
}

void ZEBItemSelectList::loadFolderTree() {
    addObjects(MakeFolderTree(*this));
    // Only a tree made for folders opens at the data folder; others stay as built.
    if (itemType_ != folderType) return;
    if (const auto* data = findObject([](const auto& row) { return row.recNum == dataFolderNum; })) {
        expandObject(*data);
        showObject(*data);
    }
}

// sortByDate must be set before the rows are made, not just before sorting: columnText() fills in
// the date key only while it is set.
void ZEBItemSelectList::loadLinks() {
    if (valueArray_) {
        for (const ZEBSubRec& link : *valueArray_) {
            // The array is held by its general type, so the number is read by field rather than
            // through the link's class.
            loadLink(link.field<ZEBInt>(ZEBLinkSubItem::linkedRecNumField).asRecNum());
        }
    }
    if (kind_ == dayEventListControlId) loadDayEvents();
    if (sortByDate) sortObjects(ZEBSelectListDateCompare);
}

void ZEBItemSelectList::loadLink(RecNum number) {
    const auto rec = FetchItem(number);
    // A missing record costs one warning and its own row; the remaining links still load. A record
    // of another type is passed over silently.
    if (!rec) {
        ZEBMsg::userMsg("Data is inconsistent.  A link points to record #" + ZEBString::number(number) +
                            " but that record can not be found (it may be deleted).  The record will not be "
                            "shown in this list.  To fix, undelete the linked record.",
                        MsgStyle::warning, this);
    } else if (itemType_ == anyType || itemType_ == rec->recType()) {
        addLinkedRecord(*rec);
    }
}

ZEBContainerObject* ZEBItemSelectList::addLinkedRecord(const ZEBRec& rec) {
    // With itemType_ 12 a record of type 12 goes to the top level. One of type 15 goes below a
    // heading for its type, as do all records when the list takes any type.
    return addRecord(rec, rec.recType() == itemType_ ? nullptr : findLinkTypeHeading(*rec.recDef()));
}

// A heading is made when the first record of its type arrives, so headings follow the order of the
// links and no type has an empty one.
ZEBContainerObject* ZEBItemSelectList::findLinkTypeHeading(const ZEBRecDef& def) {
    for (const auto& row : objects()) {
        if (row->isHeading() && AsListObject(*row).type == def.type()) return row.get();
    }
    return addHeading(def.name(), def.type());
}

bool ZEBItemSelectList::isInReminderView() {
    const auto* form = dynamic_cast<const AGeneralItemView*>(view());
    // The view is recognised by its record's name alone, so renaming it makes its list load a
    // day's events instead.
    return form && ZEBFunctionOptions::getRecName(&form->viewItem()) == u"Reminder View";
}

void ZEBItemSelectList::loadDayEvents() {
    if (!Check(dynamic_cast<AGeneralItemView*>(view()), "View->viewItem != NULL")) return;
    // Reminders are loaded for today; any other view must supply the day through its date control.
    if (isInReminderView()) {
        LoadReminderList(*this, ZEBDate::today());
    } else if (auto* date = FindSpecialControl<ZEBEntryField>(view(), calendarDateControlId)) {
        LoadDailyEventList(*this, date->value<ZEBDate>(),
                           SpecialControlChoice(view(), calendarPersonControlId));
    } else {
        ZEBMsg::userMsg(
            "This view does not have a date control with the special control id 'calendarDateControlId'.  "
            "The list can not be loaded.");
    }
}

void ZEBItemSelectList::loadViews() {
    const ZEBRec* definition = view() ? view()->curRec() : nullptr;
    // Without the test for 0, such a definition would collect every view whose definition number
    // is 0.
    if (!definition || definition->recNum == 0) return;
    for (const auto& rec : ZEBItemDef::find(itemViewType)->records()) {
        if (rec->field<ZEBInt>(AItemViewItem::defNumField) == definition->recNum) addRecord(*rec);
    }
}
