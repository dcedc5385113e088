#include "zebitems/ui/browse/item_browse_window.h"

#include "zebitems/model/function/function_options.h"
#include "zebitems/ui/browse/context_help.h"
#include "zebitems/ui/calendar/day_list.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/select/categorize.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/menu.h"
#include "zebprog/ui/tool_bar.h"

ZEBItemBrowseWindow* CurShowingItemWindow = nullptr;

namespace {

constexpr CommandId CMD_SHOW_LINKS_FROM_MENU = 5139;
constexpr CommandId CMD_CATEGORIZE_READY = 5554;
/// Has the find window move the browse window that opened it.
constexpr int findMovesCaller = 0x1;

}  // namespace

ZEBItemBrowseWindow::ZEBItemBrowseWindow(BrowseSetup setup) : ZEBRecBrowse(std::move(setup)) {
    // The menu offers what the links button would: none in the links view itself, or for a sub-record,
    // which keeps no links.
    if (menuWidget() && (showsLinksView() || !dynamic_cast<const ZEBItem*>(curRec()))) {
        RemoveMenuItems(*menuWidget(), [](CommandId id) { return id == CMD_SHOW_LINKS; });
    }
    createToolBar();
    CurShowingItemWindow = this;
    jumpList_.startHandling(*this);
}

ZEBItemBrowseWindow::~ZEBItemBrowseWindow() {
    if (CurShowingItemWindow == this) CurShowingItemWindow = nullptr;
}

void ZEBItemBrowseWindow::createToolBar() {
    std::vector<CommandId> buttons;
    if (options() & BROWSE_HELP_BUTTON) buttons.push_back(CMD_CONTEXT_HELP);
    if (options() & BROWSE_MENU_BUTTON) buttons.push_back(CMD_POPUP_MENU);
    buttons.push_back(CMD_SHOW_FIND_FOLDER);
    setToolBar(buttons);
}

ResultCode ZEBItemBrowseWindow::showItem(ZEBRec& rec) {
    const ResultCode result = ZEBRecBrowse::showItem(rec);
    updateLinksButton();
    return result;
}

void ZEBItemBrowseWindow::updateLinksButton() {
    const auto* item = dynamic_cast<const ZEBItem*>(curRec());
    if (!item || (options() & BROWSE_SHOW_ONLY) || showsLinksView() || !toolBar()) return;
    const CommandId picture = item->linkList.isEmpty() ? CMD_SHOW_LINKS : CMD_SHOW_EXISTING_LINKS;
    if (linksButton_) {
        linksButton_->setBitmap(picture);
    } else {
        linksButton_ = toolBar()->addButton(picture);
    }
}

bool ZEBItemBrowseWindow::showsLinksView() const {
    return ShowsLinks(curView());
}

void ZEBItemBrowseWindow::findFromTemplate() {
    const ZEBFunctionOptions find(
        findItemFromTemplateFunction,
        {.recType = curRec()->recType(), .itemCmd = newItem, .flags = findMovesCaller});
    find.executeFunction(curView(), nullptr, nullptr);
}

// A tool bar button leaves the focus in the control being edited, which ends its edit only on losing it.
void ZEBItemBrowseWindow::startCategorizing() {
    savedFocus_ = focusWidget();
    focusTarget()->setFocus();
    PostCommand(this, CMD_CATEGORIZE_READY);
}

void ZEBItemBrowseWindow::finishCategorizing() {
    if (focusWidget() != focusTarget()) return;
    if (savedFocus_ && savedFocus_->isVisible()) savedFocus_->setFocus();
    Categorize(*this);
}

bool ZEBItemBrowseWindow::command(CommandId id) {
    switch (id) {
        case CMD_CANCEL:
            if (!showsLinksView()) return ZEBRecBrowse::command(id);
            // Links change in the record itself, whose own window asks about saving them.
            dismiss(CMD_CANCEL);
            return true;
        case CMD_HELP:
        case CMD_HELP_GENERAL:
        case CMD_CONTEXT_HELP: ShowContextHelp(*this); return true;
        case CMD_CATEGORIZE: Categorize(*this); return true;
        case CMD_CATEGORIZE_PRESSED: startCategorizing(); return true;
        case CMD_CATEGORIZE_READY: finishCategorizing(); return true;
        case CMD_SHOW_FIND_FOLDER: ShowFindItemFolder(); return true;
        case CMD_FIND: findFromTemplate(); return true;
        case CMD_NEXT_DAY:
        case CMD_PREV_DAY:
        case CMD_NEXT_MONTH:
        case CMD_PREV_MONTH: StepCalendarDayDate(*this, id); return true;
        case CMD_SHOW_LINKS:
        case CMD_SHOW_EXISTING_LINKS:
        case CMD_SHOW_LINKS_FROM_MENU:
            ZEBFunctionOptions(showLinksFunction).executeFunction(curView(), nullptr, nullptr);
            return true;
        default: return ZEBRecBrowse::command(id);
    }
}

ZEBRec* FindOpenItemWindow(RecNum number) {
    // Only a window that the user can see is changed in place; of two, the one in front.
    for (ZEBFrameWindow* window : ZEBFrameWindow::windowsFrontToBack()) {
        const auto* browse = dynamic_cast<const ZEBRecBrowse*>(window);
        if (!browse || (browse->title() != viewItemTitle && browse->title() != browseItemsTitle)) continue;
        // A sub-record's number counts within its array, and names no record of the database.
        ZEBRec* rec = browse->curRec();
        if (rec && number != 0 && rec->recNum == number && !rec->isSubRec()) return rec;
    }
    return nullptr;
}
