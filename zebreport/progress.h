#pragma once

#include <QPointer>
#include <QProgressDialog>

#include <memory>

#include "zebprog/core/text.h"
#include "zebprog/ui/commands.h"

/// Tells how far a long report has come, and lets the user cancel it. While it lives no other window takes
/// input or commands, so the records and windows that the report uses stay as they are.
class Progress {
public:
    /// `pageCount` is 0 while it is not known.
    Progress(ZEBString activity, int pageCount, QWidget* owner);

    /// False when the user has cancelled.
    [[nodiscard]] bool reachPage(int pageNumber);

private:
    ZEBString activity_;
    int pageCount_;
    QPointer<QWidget> owner_;
    int shownPage_ = 0;
    HoldPostedCommands hold_;
    std::unique_ptr<QProgressDialog> dialog_;
};
