#include "host/help/help_viewer.h"

#include <QApplication>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>

#include "host/help/help_pages.h"
#include "zebitems/model/item/form_ids.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/rec_def.h"
#include "zebprog/ui/dialog.h"
#include "zebprog/ui/rec_browse.h"

namespace {

/// Links between pages name a page's key, as in [Reminders](help:Reminder).
constexpr QStringView linkScheme = u"help";

/// Help asked for in general terms is about the record window in front when that window has a page of its
/// own: a list in a form asks so for F1, and so does a record window of a type without a topic of its own.
ZEBString KeyOfFrontWindow(const ZEBString& asked) {
    const auto* window = dynamic_cast<const ZEBRecBrowse*>(QApplication::activeWindow());
    if (!window || !window->curRec()) return asked;
    if (window->curView() && window->curView()->resourceId() == SEARCH_CONDITION_FORM_ID)
        return "SearchCondition";
    // A record's links are a window of their own, whatever the record.
    if (ShowsLinks(window->curView())) return "LinkExisting";
    const ZEBRecDef* def = window->curRec()->recDef();
    const ZEBString type = def ? ZEBString(def->name()).remove(' ') : ZEBString();
    return !type.isEmpty() && FindHelpPage(type) != 0 ? type : asked;
}

}  // namespace

class HelpWindow : public ZEBDialog {
public:
    HelpWindow() : ZEBDialog(helpWindowId, nullptr, "Help") {
        auto* splitter = new QSplitter(this);
        contents_ = new QListWidget(splitter);
        auto* text = new QTextBrowser(splitter);
        contents_->setAccessibleName("Contents");
        text->setOpenLinks(false);
        connect(text, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            if (link.scheme() == linkScheme) showPage(FindHelpPage(link.path()));
        });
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
    if (kind == HelpKind::general) return showKeyword(KeyOfFrontWindow("General"));
    showKeyword(kind == HelpKind::keys ? "Keys" : kind == HelpKind::usingHelp ? "UsingHelp" : "General");
}

void HelpViewer::showPanel(int panelId) {
    showKeyword(ZEBString::number(panelId));
}

void HelpViewer::showKeyword(const ZEBString& keyword) {
    // A record window of a type without a page of its own asks for the page on record windows.
    if (keyword == u"GeneralItemHelp") return showPage(KeyOfFrontWindow(keyword));
    showPage(keyword);
}

void HelpViewer::showPage(const ZEBString& keyword) {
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
    ZEBMsg::userMsg("Tallybox " + QApplication::applicationVersion() +
                        "\nA desktop organiser and user-definable database.",
                    MsgStyle::notice);
}
