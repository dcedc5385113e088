#pragma once

#include <QPointer>

#include "zebprog/ui/dialog.h"
#include "zebprog/ui/rec_view.h"
#include "zebprog/ui/timer_handler.h"

inline constexpr int LINK_WINDOW_ID = 5482;

/// Stays in sight while the user opens another record, then links that to the record of the form that opened
/// it. It closes with that form.
class ZEBLinkWindow : public ZEBDialog {
public:
    explicit ZEBLinkWindow(ZEBRecView& opener);

    /// Links the record of the newest item window. RC_NOT_FOUND, after a message, when none is showing.
    ResultCode LinkShowingRecord();

    /// CMD_OK links, and the window stays.
    bool command(CommandId id) override;

protected:
    void aboutToOpen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<ZEBRecView> opener_;
    ZEBTimerHandler timer_;
};

/// Shows a link window for the form. It deletes itself once it is closed.
ZEBLinkWindow* OpenLinkWindow(ZEBRecView& view);
