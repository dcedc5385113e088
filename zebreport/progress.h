#pragma once

#include <QPointer>

#include <memory>

#include "zebprog/core/text.h"

class QWidget;

/// The window that shows how far a report has come.
constexpr int PROGRESS_WINDOW_ID = 1421;

/// Tells how far a long report has come, and lets the user cancel it. While its window is up, the window
/// that the report is for takes no input, as under any modal window, and posted commands wait: nothing that
/// they would open can run inside the report's loop, where it could not be closed until the report ends.
/// Other windows stay usable.
class Progress {
public:
    /// `pageCount` is 0 while it is not known.
    Progress(ZEBString activity, int pageCount, QWidget* owner);
    ~Progress();

    /// False when the user has cancelled.
    [[nodiscard]] bool reachPage(int pageNumber);

private:
    struct Showing;

    ZEBString activity_;
    int pageCount_;
    QPointer<QWidget> owner_;
    int shownPage_ = 0;
    std::unique_ptr<Showing> showing_;
};
