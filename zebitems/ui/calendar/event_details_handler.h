#pragma once

#include <memory>

class AGeneralItemView;
class ZEBAdvancedCheckBox;
class ZEBBrowseHandler;
class ZEBEntryField;
class ZEBItemComboBox;

/// The controls of a form that its event-details handler watches. Each is null when the form has none.
struct EventDetailsControls {
    ZEBEntryField* startTime = nullptr;
    ZEBEntryField* endTime = nullptr;
    ZEBEntryField* duration = nullptr;
    ZEBEntryField* calendarDate = nullptr;
    ZEBItemComboBox* calendarPerson = nullptr;
    ZEBAdvancedCheckBox* showOnCalendar = nullptr;
    /// A change in a control runs the form's search again.
    bool searchOnChange = false;
};

/// The handler that gives a form its calendar behaviour, its default values and search on change. It must not
/// outlive `view`.
std::unique_ptr<ZEBBrowseHandler> MakeEventDetailsHandler(AGeneralItemView& view,
                                                          const EventDetailsControls& controls);
