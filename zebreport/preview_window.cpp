/*
 * Shows a laid-out document in a modal window, one page at a time in a scroll area. Buttons and
 * shortcut keys send the same commands, and `command` turns these into calls of `showPage`, which
 * keeps the page, its caption and the enabled buttons in step. Printing is left to the caller's
 * function. The document is held by reference and must outlast the window.
 */
#include "zebreport/preview_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

#include "zebprog/ui/buttons.h"
#include "zebprog/ui/dialog.h"

namespace {

constexpr int PREVIEW_WINDOW_ID = 1420;
// Screen pixels are counted as 96 to the inch, so a page 8.5 inches wide becomes 816 pixels.
constexpr double pixelsPerDot = 96.0 / dotsPerInch;
/// What the window needs around the page: the buttons, the scroll bar and a border.
constexpr QSize surround(48, 80);

/// A page at its true size.
class PageView : public QWidget {
public:
    explicit PageView(const Document& document) : document_(document) {
        // A fixed size larger than the scroll area's view is what makes the scroll bars appear.
        setFixedSize((document.paperSize() * pixelsPerDot).toSize());
    }

    int page = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // From here on the painter takes printer dots, as the marks are stored; the white ground
        // above was filled in pixels.
        painter.scale(pixelsPerDot, pixelsPerDot);
        document_.paintPage(painter, page);
    }

private:
    const Document& document_;
};

class PreviewWindow : public ZEBDialog {
public:
    // The scroll area and the position label are made by their member initializers, so they exist
    // before the body uses them.
    PreviewWindow(const Document& document, QWidget* owner, std::function<bool(QWidget*)> print)
        : ZEBDialog(PREVIEW_WINDOW_ID, owner, "Print Preview"),
          lastPage_(static_cast<int>(document.pages.size()) - 1),
          print_(std::move(print)),
          view_(new PageView(document)) {
        setSubTitle(document.title);
        setDefaultCommand(0);
        area_->setBackgroundRole(QPalette::Dark);
        area_->setAlignment(Qt::AlignCenter);
        area_->setWidget(view_);

        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->addWidget(area_);
        column->addLayout(makeButtons(content));
        setCentralWidget(content);
        showPage(0);
        // With the focus here, the arrow keys scroll the page.
        area_->setFocus();
        // The window wraps the page when it can, but takes no more than nine tenths of the
        // screen's available width and height.
        centerWindow((view_->size() + surround).boundedTo(screen()->availableSize() * 0.9));
    }

    bool command(CommandId id) override {
        switch (id) {
            case CMD_FIRST: showPage(0); break;
            case CMD_PREV: showPage(view_->page - 1); break;
            case CMD_NEXT: showPage(view_->page + 1); break;
            case CMD_LAST: showPage(lastPage_); break;
            case CMD_PRINT:
                // When printing is cancelled or fails, the window stays open for another try.
                if (print_(this)) dismiss(CMD_OK);
                break;
            default: return ZEBDialog::command(id);
        }
        return true;
    }

private:
    // Each call of `add` makes a button and a shortcut for one command. The position label takes
    // the spare width and so parts the paging buttons from the last two.
    QLayout* makeButtons(QWidget* parent) {
        auto* line = new QHBoxLayout;
        const auto add = [&](CommandId id, const char* text, const char* key) {
            line->addWidget(new ZEBPushButton(InLayout(parent, id), text));
            connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                    [this, id] { SendCommand(this, id); });
        };
        add(CMD_FIRST, "&First", "Home");
        add(CMD_PREV, "P&revious", "PgUp");
        add(CMD_NEXT, "&Next", "PgDown");
        add(CMD_LAST, "&Last", "End");
        line->addWidget(position_, 1, Qt::AlignCenter);
        add(CMD_PRINT, "&Print", "Ctrl+P");
        add(CMD_CANCEL, "Close", "Ctrl+W");
        return line;
    }

    void showPage(int page) {
        // A request beyond either end stays at that end: with 5 pages, Next on page index 4 asks
        // for 5 and gets 4. The document needs at least one page, or the upper limit would be -1.
        view_->page = std::clamp(page, 0, lastPage_);
        view_->update();
        area_->verticalScrollBar()->setValue(0);
        // Pages are counted from 0 inside and from 1 for the user.
        position_->setText(ZEBString("Page %1 of %2").arg(view_->page + 1).arg(lastPage_ + 1));
        for (const CommandId id : {CMD_FIRST, CMD_PREV}) enableCommand(id, view_->page > 0);
        for (const CommandId id : {CMD_NEXT, CMD_LAST}) enableCommand(id, view_->page < lastPage_);
    }

    int lastPage_;
    std::function<bool(QWidget*)> print_;
    PageView* view_;
    QScrollArea* area_ = new QScrollArea;
    QLabel* position_ = new QLabel;
};

}  // namespace

void ShowPreview(const Document& document, QWidget* owner, const std::function<bool(QWidget*)>& print) {
    PreviewWindow(document, owner, print).runModal();
}
