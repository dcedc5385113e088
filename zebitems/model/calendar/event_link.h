#pragma once

#include <vector>

#include "zebitems/model/item/item.h"
#include "zebprog/core/date.h"

/// Puts a record on the calendar or takes it off, in step with the record's own save: prepare the change,
/// save the record, then call finish() or, when the save failed, undo().
class EventLinkChange {
public:
    /// Whether `rec` has a linked event. Never without an event type.
    static bool isOnCalendar(const ZEBItem& rec);

    /// Stores an event with the record's person and its first date and time, and links the record to it.
    /// `fallbackDate` serves a record without a date field; a blank date becomes today. A failure has been
    /// explained to the user.
    [[nodiscard]] ResultCode prepareAdding(ZEBItem& rec, ZEBDate fallbackDate);
    /// Removes the record's links to events. The events themselves stay until finish().
    void prepareRemoving(ZEBItem& rec);

    void finish();
    void undo();

private:
    std::vector<RecPtr<ZEBLinkSubItem>> added_;
    std::vector<RecPtr<ZEBLinkSubItem>> removed_;
};
