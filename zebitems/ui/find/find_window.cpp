/*
 * Turns the contents of a find form into a search and sends that search to the asking form, a
 * browse window, a list or a results folder. The commands that search start with prepareSearch,
 * and stop without further effect when it returns null. browseWindow_ steers the moves: while it
 * is set and not dismissed they act on that window, otherwise First and Last open a new one and
 * run it modally. Template searches are kept between commands, so repeated moves work on the same
 * search object.
 */
#include "zebitems/ui/find/find_window.h"

#include <algorithm>

#include "zebitems/model/search/results_folder.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/controls/sub_item_list.h"
#include "zebitems/ui/find/find_input.h"
#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/wait_cursor.h"
#include "zebprog/ui/help.h"
#include "zebprog/ui/message_boxes.h"
#include "zebprog/ui/view_window.h"

namespace {

/// The find forms that have a help topic of their own name.
constexpr QStringView formsWithTopics[] = {u"SearchItem", u"Find RecNum", u"Find Free Text"};

// Moves the view out of `options` and leaves the other members alone, because the constructor
// still reads them after the base class has been set up.
BrowseSetup SetupFor(ZEBRec& rec, FindOptions& options) {
    std::uint32_t bits = options.advanced ? ADVANCED_SEARCH_OPTIONS : FIND_WINDOW_OPTIONS;
    if (rec.recType() == searchType) bits |= BROWSE_CONDITIONS_FORM;
    if (rec.recType() == findRecNumType) bits |= BROWSE_FIND_ONE;
    // Without a parent form, or with one that is in no window, the main window becomes the owner
    // even when ownedByParent is set.
    QWidget* parentWindow = options.parentView ? options.parentView->viewWindow() : nullptr;
    return {.id = FIND_WINDOW_ID,
            .menuId = options.advanced ? SHOW_WINDOW_ID : FIND_WINDOW_ID,
            .owner = options.ownedByParent && parentWindow ? parentWindow : MainWindow(),
            .title = options.advanced ? "Set Advanced Search" : "Find Items",
            .rec = Hold(&rec),
            .options = bits,
            .view = std::move(options.view)};
}

}  // namespace

ZEBFindWindow::ZEBFindWindow(ZEBRec& rec, FindOptions options)
    : ZEBRecBrowse(SetupFor(rec, options)),
      fromTemplate_(options.fromTemplate),
      parentForm_(options.parentView) {
    browseHandlers.push(std::move(options.handler));
    jumpList_.startHandling(*this);
    // Called with null too, since this is what disables Prev and Next until there is a window to
    // move.
    setBrowseWindow(options.movesParent && parentForm_ ? parentForm_->browseWindow() : nullptr);
}

bool ZEBFindWindow::command(CommandId id) {
    // The cases below use the current view, so without one the base class gets the command.
    if (!curView()) return ZEBRecBrowse::command(id);
    switch (id) {
        case CMD_OK: handSearchToParent(); break;
        case CMD_CANCEL: dismiss(CMD_CANCEL); break;
        // These four do nothing here but still count as handled, which keeps the base class from
        // acting on the record that holds the criteria.
        case CMD_DELETE:
        case CMD_FIND:
        case CMD_SAVE:
        case CMD_NEW: break;
        case CMD_FIRST:
        case CMD_PREV:
        case CMD_NEXT:
        case CMD_LAST: moveToRecord(id); break;
        case CMD_SHOW_RESULTS: showResults(); break;
        case CMD_FIND_RESULTS: showFindResultsFolder(); break;
        case CMD_HELP_GENERAL:
        case CMD_CONTEXT_HELP: showHelp(); break;
        case CMD_ADVANCED_SEARCH:
            ZEBFunctionOptions(setAdvancedSearchFunction).executeFunction(curView(), nullptr, nullptr);
            break;
        // moveToRecord posts this command to bring the focus back to the find form.
        case CMD_ACTIVATE_WINDOW: curView()->focusFirstControl(); break;
        case CMD_CLEAR_CONDITIONS: clearConditions(); break;
        default: return ZEBRecBrowse::command(id);
    }
    return true;
}

std::shared_ptr<ZEBItemSearch> ZEBFindWindow::prepareSearch() {
    ZEBRecView& form = *curView();
    // The order of these tests decides which source wins. An advanced search set on the form comes
    // before the template and the stored search, and skips the input check.
    if (form.advancedSearch) return GetSearchFromView(form);
    // Comes before the cast to ZEBSearchItem, so a stored search opened as a template is matched
    // by its own values instead of being run.
    if (fromTemplate_) return prepareTemplateSearch();
    // The form's lists change the stored search in place, so there is nothing to take from the display.
    if (auto* stored = dynamic_cast<ZEBSearchItem*>(curRec())) {
        // This only warns. The search is made and returned whatever the user is told.
        TellUnmetConditions(*stored, this);
        return GetSearchFromSearchItem(*stored);
    }
    if (!CheckFindInput(form)) return nullptr;
    return GetSearchFromView(form);
}

std::shared_ptr<ZEBItemSearch> ZEBFindWindow::prepareTemplateSearch() {
    ZEBRec& rec = *curRec();
    // Only a changed record gives a new search. If First builds one and nothing is edited before
    // Next, Next gets the same object back.
    if (hasRecChanged()) {
        if (loadRecFromDisplay() != RC_OK) return nullptr;
        // Marks the entered values as taken over. Left set, the flag would make every later call
        // build the search again.
        rec.setChanged(false);
        templateSearch_ = std::make_shared<ZEBItemSearch>(0, rec.recType(), ZEBString(), &rec);
        templateSearch_->setBestIndex();
    } else if (!templateSearch_) {
        // Nothing has been entered yet, so the search names the record type alone and is given no
        // record to compare with.
        templateSearch_ = std::make_shared<ZEBItemSearch>(0, rec.recType());
    }
    return templateSearch_;
}

void ZEBFindWindow::handSearchToParent() {
    const auto search = prepareSearch();
    // Bad input leaves the window open, so that the user can correct it.
    if (!search) return;
    // Only a form that asked for an advanced search takes one; OK ends the window all the same.
    if (Check(parentForm_, "parentView != NULL")) {
        // With both lists empty the parent gets null, which also removes an advanced search it had
        // before.
        const bool hasConditions = !search->andList.empty() || !search->orList.empty();
        parentForm_->advancedSearch = hasConditions ? search : nullptr;
    }
    dismiss(CMD_OK);
}

void ZEBFindWindow::clearConditions() {
    // Other find forms have no condition lists of a stored search to empty, so the command ends
    // here for them.
    if (curRec()->recType() != searchType) return;
    for (const ControlDescriptor& entry : curView()->controls()) {
        if (auto* conditions = dynamic_cast<ZEBSubItemList*>(entry.control)) conditions->deleteItemList();
    }
}

void ZEBFindWindow::moveToRecord(CommandId move) {
    const auto search = prepareSearch();
    if (!search) return;
    // A search for a single record number has one match at most, so each move becomes First. This
    // has to precede isStep: with onlyRecNum 12, Next turns into First and brings no warning about
    // Prev and Next.
    if (search->onlyRecNum != 0) move = CMD_FIRST;
    const bool isStep = move == CMD_PREV || move == CMD_NEXT;

    if (browseWindow_ && !browseWindow_->isDismissed()) {
        // The window may have been moved by its own commands since the last match. Setting the
        // index entry from the record it shows makes Prev and Next go on from there.
        if (isStep && search->usesIndex()) search->setCurIndexEntryFromRec(*browseWindow_->curRec());
        browseWindow_->changeCurRec(move, search.get());
    } else if (isStep) {
        ZEBMsg::userMsg("You must select First or Last before perfoming Prev or Next.", MsgStyle::warning,
                        this);
        return;
    } else {
        startBrowseItems(move == CMD_FIRST ? firstItem : lastItem, *search);
    }
    // Reached after a move and also after a browse window has closed, but not after the warning
    // above.
    PostCommand(this, CMD_ACTIVATE_WINDOW);
}

// Returns only when the browse window has closed, or at once when no record matches.
void ZEBFindWindow::startBrowseItems(ItemCmd cmd, ZEBItemSearch& search) {
    // The records are those of the find form's own definition, which keeps them in its database.
    const auto* def = dynamic_cast<const ZEBItemDef*>(curRec()->recDef());
    if (!Check(def, "ItemDef != NULL")) return;
    RecPtr<> rec;
    {
        // The block ends the wait cursor before the beep or the modal window.
        const WaitCursor wait;
        rec = def->getItem(cmd, nullptr, &search);
    }
    if (!rec) {
        MessageBeep();
        return;
    }
    // The window's own moves walk all records of the type. Only ours go from match to match.
    ZEBItemSearch typeSearch(0, search.itemType);
    // Has to happen before the window is made, which takes `rec` over by move. The window's first
    // own Next then starts at the match that was found.
    if (typeSearch.usesIndex()) typeSearch.setCurIndexEntryFromRec(*rec);
    ZEBItemBrowseWindow window({.id = BROWSE_ITEMS_WINDOW_ID,
                                .owner = MainWindow(),
                                .title = browseItemsTitle,
                                .rec = std::move(rec),
                                .options = BROWSE_ITEMS_OPTIONS,
                                .search = search.itemType == anyType ? nullptr : &typeSearch});
    // Set while the modal loop runs, so that a further move in the find window goes to this window
    // and opens no second one.
    setBrowseWindow(&window);
    window.runModal();
    // The QPointer would clear itself once the window is destroyed, but Prev and Next are disabled
    // only by this call.
    setBrowseWindow(nullptr);
}

// All changes to browseWindow_ go through here, which keeps Prev and Next enabled exactly when a
// window has been set.
void ZEBFindWindow::setBrowseWindow(ZEBRecBrowse* window) {
    browseWindow_ = window;
    enableCommand(CMD_PREV, window != nullptr);
    enableCommand(CMD_NEXT, window != nullptr);
}

ResultCode ZEBFindWindow::showResults() {
    auto search = prepareSearch();
    if (!search) return RC_INVALID_INPUT;
    // A template search passes over any list on its form. It goes to a separate results window, as
    // does a search whose form has no select list.
    ZEBItemSelectList* list = fromTemplate_ ? nullptr : FindFirstSelectList(curView());
    if (!list) return showResultsWindow(std::move(search));
    list->setSearch(std::move(search));
    return list->reload();
}

// The new record serves to find the results form and to carry it. The search itself travels as the
// advancedSearch of that form.
ResultCode ZEBFindWindow::showResultsWindow(std::shared_ptr<ZEBItemSearch> search) {
    RecPtr<> carrier = NewItem(searchResultsListType);
    auto form = carrier ? ZEBRecView::getItemView(carrier->recDef(), searchResultsListView) : nullptr;
    if (!form) return RC_NOT_FOUND;
    form->advancedSearch = std::move(search);
    return ShowView(carrier, {.view = std::move(form), .parentView = curView(), .useParent = true});
}

void ZEBFindWindow::showFindResultsFolder() {
    const auto search = prepareSearch();
    // The folder must be filled before its icon is posted to the main window, and a failure to
    // fill it ends the command.
    if (!search || FillResultsFolder(*search) != RC_OK) return;
    PostCustomCommand(MainWindow(), CMD_EXECUTE_FOUND_ICON,
                      AFolderIcon(IconData::forFolder("Find Results", searchResultsFolderNum)));
}

void ZEBFindWindow::showHelp() const {
    const ZEBRecDef* def = curRec()->recDef();
    if (!def) return ShowHelp(HelpKind::general);
    const auto isItsName = [def](QStringView name) { return SameText(name, def->name()); };
    // A definition named "Find RecNum" gets the topic of that name, and one that is not in
    // formsWithTopics gets "Find Record Button".
    ShowHelpTopic(std::ranges::any_of(formsWithTopics, isItsName) ? def->name() : "Find Record Button");
}
