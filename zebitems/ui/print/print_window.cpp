/*
 * Shows a record's form in a modal window from which it can be printed or previewed. The overloads
 * of ShowPrintWindow() that take a definition fetch the record and pass it to the first one, which
 * builds the window and runs it. Print and preview buttons work in two steps that move the focus
 * to the button and back, so that the control being edited ends its edit before
 * PrintReportFunction() reads the form.
 */
#include "zebitems/ui/print/print_window.h"

#include "zebitems/entry_points.h"
#include "zebitems/ui/function/jump_list.h"
#include "zebprog/ui/help.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/view_window.h"

namespace {

constexpr CommandId CMD_PRINT_READY = 5556;
constexpr CommandId CMD_PREVIEW_READY = 5558;

// For a pressed print button the commands run as CMD_PRINT_PRESSED, CMD_PRINT_READY, CMD_PRINT;
// the preview button has a chain of its own.
class ZEBPrintWindow : public ZEBRecBrowse {
public:
    ZEBPrintWindow(BrowseSetup setup, const PrintRequest& request)
        : ZEBRecBrowse(std::move(setup)), request_(request), parentView_(request.parentView) {
        jumpList_.startHandling(*this);
    }

    bool command(CommandId id) override {
        switch (id) {
            case CMD_CANCEL: dismiss(CMD_CANCEL); break;
            // Only the preview bit is forced, and the request's other bits pass through. With
            // printFlags 0, CMD_PRINT passes 0 and CMD_PREVIEW passes just PRINT_PREVIEW.
            case CMD_PRINT: print(request_.printFlags & ~PRINT_PREVIEW); break;
            case CMD_PREVIEW: print(request_.printFlags | PRINT_PREVIEW); break;
            case CMD_PRINT_PRESSED: takeFocus(CMD_PRINT_PRESSED, CMD_PRINT_READY); break;
            case CMD_PRINT_READY: returnFocus(CMD_PRINT_PRESSED, CMD_PRINT); break;
            case CMD_PREVIEW_PRESSED: takeFocus(CMD_PREVIEW_PRESSED, CMD_PREVIEW_READY); break;
            case CMD_PREVIEW_READY: returnFocus(CMD_PREVIEW_PRESSED, CMD_PREVIEW); break;
            case CMD_HELP:
            case CMD_HELP_GENERAL:
            case CMD_CONTEXT_HELP: showHelp(); break;
            case CMD_ADVANCED_SEARCH:
                ZEBFunctionOptions(setAdvancedSearchFunction).executeFunction(curView(), nullptr, nullptr);
                break;
            default: return ZEBRecBrowse::command(id);
        }
        return true;
    }

private:
    void print(std::uint32_t flags) {
        // The null parent window makes the form's own window the parent. The parent view comes
        // from the guarded field, since the pointer in the request may outlive its view.
        PrintReportFunction(nullptr, curView(), {request_.reportNum, request_.itemType, flags, parentView_});
    }

    // A tool bar button leaves the focus in the control being edited, which ends its edit only on losing it.
    void takeFocus(CommandId buttonId, CommandId next) {
        QWidget* button = commandButton(buttonId);
        if (!button) return;
        // This must be read before the button takes the focus, or the button itself would be
        // remembered.
        savedFocus_ = focusWidget();
        button->setFocus();
        PostCommand(this, next);
    }

    void returnFocus(CommandId buttonId, CommandId next) {
        const QWidget* button = commandButton(buttonId);
        // If the focus has left the button since the first step, the chain ends here and nothing
        // is printed.
        if (!button || focusWidget() != button) return;
        // Ending the edit may have hidden or destroyed the control, in which case the focus stays
        // on the button.
        if (savedFocus_ && savedFocus_->isVisible()) savedFocus_->setFocus();
        PostCommand(this, next);
    }

    void showHelp() const {
        const ZEBRecDef* def = curRec()->recDef();
        if (!def) return ShowHelp(HelpKind::general);
        ShowHelpTopic(SameText(def->name(), u"Business Listing") ? def->name() : "Print Dialog Help");
    }

    PrintRequest request_;
    /// The request's, for as long as it is open.
    QPointer<ZEBRecView> parentView_;
    QPointer<QWidget> savedFocus_;
    ZEBJumpListHandler jumpList_;
};

}  // namespace

ResultCode ShowPrintWindow(RecPtr<> rec, PrintWindowOptions options) {
    if (!rec) return RC_NOT_FOUND;
    // A null parent, whether by option or because the request names none, makes the main window
    // the owner.
    const ZEBRecView* parent = options.ownedByParent ? options.request.parentView : nullptr;
    ZEBPrintWindow window({.id = PRINT_WINDOW_ID,
                           .owner = parent ? static_cast<QWidget*>(parent->viewWindow()) : MainWindow(),
                           .title = "Print Dialog",
                           .rec = std::move(rec),
                           .options = PRINT_WINDOW_OPTIONS | options.style,
                           .view = std::move(options.view)},
                          options.request);
    window.browseHandlers.push(std::move(options.handler));
    window.runModal();
    return RC_OK;
}

ResultCode ShowPrintWindow(const ZEBItemDef& def, ItemCmd cmd, ZEBSearch* search,
                           PrintWindowOptions options) {
    // A null record from the definition ends as RC_NOT_FOUND in the overload above. The options
    // are moved because they own the view.
    return ShowPrintWindow(def.getItem(cmd, nullptr, search), std::move(options));
}

ResultCode ShowPrintWindow(const ZEBItemDef& def, RecNum number, PrintWindowOptions options) {
    return ShowPrintWindow(def.getItem(number), std::move(options));
}
