#pragma once

class EventLinkChange;
class ZEBRec;
class ZEBRecBrowse;

/// A sub-view stores nothing: the change to the calendar made in `subView` for `rec` goes to the window that
/// shows the same record below it, and is finished when that window stores the record, or settled against
/// the stored record when it drops it or closes. Without such a window it is settled at once.
void HandOverEventLinkChange(const ZEBRecBrowse* subView, ZEBRec& rec, EventLinkChange change);
