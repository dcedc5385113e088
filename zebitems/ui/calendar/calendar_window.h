#pragma once

#include "zebitems/ui/calendar/calendar_canvas.h"
#include "zebitems/ui/calendar/calendar_commands.h"
#include "zebprog/ui/frame_window.h"

/// A month with each day's events. It opens on today.
class ZEBCalendarWindow : public ZEBFrameWindow {
public:
    static constexpr int windowId = 5269;
    /// The help page that F1 opens.
    static constexpr auto helpTopic = "CalendarWindow";

    explicit ZEBCalendarWindow(QWidget* owner);

    ZEBCalendarCanvas& canvas() const { return *canvas_; }

    bool command(CommandId id) override;
    bool customCommand(int code, std::any& payload) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab steps through the days, not the controls.
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    void selectDate(ZEBDate date);
    /// Titles the current date's month and reads its events again.
    void showMonth();
    void openDay(ZEBDate date);

    ZEBCalendarCanvas* canvas_;
};
