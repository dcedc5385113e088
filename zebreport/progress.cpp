#include "zebreport/progress.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <optional>

#include "zebprog/ui/buttons.h"
#include "zebprog/ui/commands.h"
#include "zebprog/ui/dialog.h"
#include "zebprog/ui/owner_block.h"

namespace {

/// A shorter report is done before a window could be read.
constexpr int firstPageToShow = 10;

/// A line of text over a bar, and a Cancel button. Escape and the close button cancel too.
class ProgressWindow final : public ZEBDialog {
public:
    ProgressWindow(QWidget* owner, int pageCount) : ZEBDialog(PROGRESS_WINDOW_ID, owner, "Report") {
        setDefaultCommand(CMD_CANCEL);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        label_->setMinimumWidth(label_->fontMetrics().averageCharWidth() * 40);
        column->addWidget(label_);
        // A bar without a range shows only that the work goes on.
        bar_->setRange(0, pageCount);
        column->addWidget(bar_);
        auto* line = new QHBoxLayout;
        line->addStretch();
        line->addWidget(new ZEBPushButton(InLayout(content, CMD_CANCEL), "Cancel"));
        column->addLayout(line);
        setCentralWidget(content);
    }

    void tell(const ZEBString& text, int value) {
        label_->setText(text);
        if (bar_->maximum() > 0) bar_->setValue(value);
    }

private:
    QLabel* label_ = new QLabel;
    QProgressBar* bar_ = new QProgressBar;
};

}  // namespace

struct Progress::Showing {
    explicit Showing(ProgressWindow& shown) : window(&shown), keep(&shown) {
        shown.showModeless();
        block.emplace(shown);
    }
    ~Showing() {
        block.reset();
        if (window) window->dismiss(CMD_CANCEL);
    }

    QPointer<ProgressWindow> window;
    /// The window deletes itself once it is dismissed and this is gone.
    ZEBFrameWindow::KeepAlive keep;
    HoldPostedCommands hold;
    std::optional<OwnerBlock> block;
};

Progress::Progress(ZEBString activity, int pageCount, QWidget* owner)
    : activity_(std::move(activity)), pageCount_(pageCount), owner_(owner) {}

Progress::~Progress() = default;

bool Progress::reachPage(int pageNumber) {
    if (pageNumber < firstPageToShow || pageNumber == shownPage_) return true;
    shownPage_ = pageNumber;

    if (!showing_) showing_ = std::make_unique<Showing>(*new ProgressWindow(owner_, pageCount_));
    ProgressWindow* window = showing_->window;
    if (!window || window->isDismissed()) return false;
    window->tell(activity_ + " page " + ZEBString::number(pageNumber) + "...", pageNumber);
    QCoreApplication::processEvents();
    return window && !window->isDismissed();
}
