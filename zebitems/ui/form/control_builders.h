#pragma once

#include <optional>

#include "zebitems/model/view/control_def.h"
#include "zebitems/ui/calendar/event_details_handler.h"
#include "zebprog/ui/control.h"

class AGeneralItemView;
class ZEBViewWindow;
struct CheckBoxOptions;

/// How much may be typed into an entry field of a stored view.
inline constexpr int maxEntryLength = 255;

/// What the controls of a form share while it is being built.
struct FormBuild {
    AGeneralItemView& view;
    ZEBViewWindow& window;
    /// The id of the control being built. One that needs another id for a button or heading counts it up.
    int id = 0;
    /// Set once a control needs the event-details handler.
    std::optional<EventDetailsControls> eventDetails;

    EventDetailsControls& wantEventDetails() { return eventDetails ? *eventDetails : eventDetails.emplace(); }
};

/// Makes the control that `def` describes, as a child of the form's window. Null when its type is unknown or
/// it is bound to a field that does not exist or that it cannot edit.
ZEBControl* BuildControl(FormBuild& form, AControlDefSubItem& def, FormRect rect);

/// The bits that a check box of any kind stands for, and whether it is inverted.
CheckBoxOptions CheckBoxOptionsOf(const AControlDefSubItem& def);

/// False for the types that only show something.
bool TakesFirstFocus(ZEBInt controlType);
