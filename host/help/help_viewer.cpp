#include "host/help/help_viewer.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>

#include "host/help/help_pages.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/dialog.h"

class HelpWindow : public ZEBDialog {
public:
    HelpWindow() : ZEBDialog(helpWindowId, nullptr, "Help") {
        auto* splitter = new QSplitter(this);
        contents_ = new QListWidget(splitter);
        auto* text = new QTextBrowser(splitter);
        contents_->setAccessibleName("Contents");
        text->document()->setDocumentMargin(pageMargin);
        for (const HelpPage& page : HelpPages()) contents_->addItem(page.title);
        connect(contents_, &QListWidget::currentRowChanged, text, [this, text](int row) {
            if (row < 0) return;
            text->setMarkdown(HelpPages()[row].markdown);
            setSubTitle(HelpPages()[row].title);
        });

        splitter->setSizes({contentsWidth, windowSize.width() - contentsWidth});
        splitter->setStretchFactor(1, 1);
        setCentralWidget(splitter);
        setDefaultCommand(0);
        centerWindow(windowSize);
    }

    void showPage(int position) { contents_->setCurrentRow(position); }

private:
    static constexpr int helpWindowId = 1300;
    static constexpr int pageMargin = 12;
    static constexpr int contentsWidth = 220;
    static constexpr QSize windowSize{720, 420};

    QListWidget* contents_;
};

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer() {
    delete window_;
}

void HelpViewer::show(HelpKind kind) {
    // The list of pages is always in view, so the general page also serves as index and contents.
    showKeyword(kind == HelpKind::keys ? "Keys" : kind == HelpKind::usingHelp ? "UsingHelp" : "General");
}

void HelpViewer::showPanel(int panelId) {
    showKeyword(ZEBString::number(panelId));
}

void HelpViewer::showKeyword(const ZEBString& keyword) {
    if (!window_ || window_->isDismissed()) {
        window_ = new HelpWindow;
        window_->showModeless();
    }
    window_->showPage(FindHelpPage(keyword));
    window_->activate();
}

void HelpViewer::showTutorial() {
    showKeyword("Tutorial");
}

void HelpViewer::showProductInfo() {
    ZEBMsg::userMsg("Tallybox " + QCoreApplication::applicationVersion() +
                        "\nA desktop organiser and user-definable database.",
                    MsgStyle::notice);
}
