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
    /// Ends a change that another window has stored or dropped with the record: keeps each event that
    /// `stored` still links to and deletes the others. Null `stored`: the record was never stored.
    void settle(const ZEBItem* stored);
    /// Whether finish(), undo() or settle() has something to do.
    bool isPending() const { return !added_.empty() || !removed_.empty(); }

private:
    std::vector<RecPtr<ZEBLinkSubItem>> added_;
    std::vector<RecPtr<ZEBLinkSubItem>> removed_;
};
