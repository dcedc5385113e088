// What opening a row does in each kind of select list. The window that opens runs modally, and the list may
// be reloaded or its form closed meanwhile, so nothing here keeps a row across it.

#include <QPointer>

#include "zebitems/model/calendar/calendar_event.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/browse/link_browse_handler.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/select/select_list.h"
#include "zebitems/ui/select/select_list_handler.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/entry_field.h"

void ZEBItemSelectList::openObject(ZEBContainerObject& object) {
    if (object.isHeading()) return;
    const ZEBSelectListObject& row = AsListObject(object);
    const RecNum number = row.recNum;
    if (row.type == folderType) {
        AFolderIcon(IconData::forFolder(row.text, number))
            .showFolder(this, kind_ == contentsControlId ? itemType_ : anyType);
        return;
    }

    const QPointer<QWidget> self = this;
    object.inUse = true;
    viewport()->update();
    if (kind_ == viewListControlId) {
        ZEBFunctionOptions(designViewFunction, {.recType = itemViewType, .viewNum = number})
            .executeFunction(view(), this, nullptr);
    } else if (kind_ == linkListControlId) {
        openLink(number);
    } else if (kind_ == dayEventListControlId) {
        openDayEntry(number);
    } else if (row.arrayField != 0) {
        ZEBMsg::userMsg("This item is a subrecord.  You can not display a subrecord using this method.",
                        MsgStyle::warning, this);
    } else {
        openRecord(number);
    }
    if (!self) return;
    // The list may have been reloaded meanwhile, so the row is looked for again.
    for (auto* opened : findObjects([&](const auto& other) { return other.inUse && other.recNum == number; }))
        opened->inUse = false;
    viewport()->update();
    setFocus();
}

std::shared_ptr<ZEBBrowseHandler> ZEBItemSelectList::rowRefresher() {
    return std::make_shared<ZEBSelectListHandler>(this, options_ & LIST_REFRESH_ROW);
}

void ZEBItemSelectList::openRecord(RecNum number) {
    const auto walk = (options_ & LIST_BROWSE_SEARCH) && search() ? copySearch(*search()) : nullptr;
    BrowseItems(number,
                {.handler = rowRefresher(), .search = walk.get(), .parentView = view(), .useParent = true});
}

void ZEBItemSelectList::openLink(RecNum number) {
    RecPtr<> rec = FetchItem(number);
    auto* owner = dynamic_cast<ZEBItem*>(valueOwner_.get());
    if (!rec || !owner) return;
    const auto linked = MakeLinkedRecordsSearch(rec->recType(), *owner);
    BrowseItems(nullptr, rec,
                {.handler = std::make_shared<ZEBLinkBrowseHandler>(this, *owner, linked.get()),
                 .search = linked.get(),
                 .parentView = view(),
                 .useParent = true});
}

ZEBDate ZEBItemSelectList::dayShownFor(const ZEBCalendarEvent& event) {
    auto* date = FindSpecialControl<ZEBEntryField>(view(), calendarDateControlId);
    const ZEBDate day = isInReminderView() ? ZEBDate::today() : date ? date->value<ZEBDate>() : event.date;
    // A reminder is listed ahead of its event, and must not move the record to the day of the list.
    const ZEBDate occurrence = event.nextOccurrence(day);
    return occurrence.isSet() ? occurrence : day;
}

void ZEBItemSelectList::openDayEntry(RecNum number) {
    RecPtr<> rec = FetchItem(number);
    if (!rec) return;
    // An event stands for the record that it belongs to, as of the occurrence that the list shows.
    if (ZEBCalendarEvent::isEventRec(*rec)) {
        if (auto subject = FirstLinkedItem(static_cast<ZEBItem&>(*rec))) {
            auto* date = subject->findField<ZEBDate>(subject->findFirstFieldOfType(FIELD_TYPE_DATE));
            if (date) *date = dayShownFor(ZEBCalendarEvent::of(*rec));
            rec = std::move(subject);
        }
    }
    if (rec->use() != RC_OK) return;

    const QPointer<QWidget> self = this;
    ViewItem(rec, {.handler = rowRefresher(), .parentView = view(), .useParent = true, .noNew = true});
    if (self) refreshDayEntry(number);
}

void ZEBItemSelectList::refreshDayEntry(RecNum number) {
    auto entry = FetchItem(number);
    if (entry && ZEBCalendarEvent::isEventRec(*entry)) {
        const auto event = ZEBCalendarEvent::of(*entry);
        entry = event.associatedRecNum ? event.makeShownRec(dayShownFor(event)) : nullptr;
    }
    if (entry) {
        updateRecInContainer(*entry);
    } else {
        for (ZEBContainerObject* row : findRecObjects(number)) removeRecObject(*row);
    }
}

bool ZEBItemSelectList::listsDay() {
    return kind_ == dayEventListControlId && !isInReminderView();
}
