#include "zebreport/progress.h"

#include <QCoreApplication>

namespace {

/// A shorter report is done before a window could be read.
constexpr int firstPageToShow = 10;

}  // namespace

Progress::Progress(ZEBString activity, int pageCount, QWidget* owner)
    : activity_(std::move(activity)), pageCount_(pageCount), owner_(owner) {}

bool Progress::reachPage(int pageNumber) {
    if (pageNumber < firstPageToShow || pageNumber == shownPage_) return true;
    shownPage_ = pageNumber;

    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(ZEBString(), "Cancel", 0, pageCount_,
                                                    owner_ ? owner_->window() : nullptr);
        dialog_->setWindowTitle("Report");
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    dialog_->setLabelText(activity_ + " page " + ZEBString::number(pageNumber) + "...");
    if (pageCount_ > 0) dialog_->setValue(pageNumber);
    QCoreApplication::processEvents();
    // Escape only hides the window.
    return !dialog_->wasCanceled() && dialog_->isVisible();
}
