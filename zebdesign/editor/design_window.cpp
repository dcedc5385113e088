/*
 * Runs an editing session on one form or report and keeps the control list, the settings and the
 * preview in step with it. The Design holds the data; the window adds only the selection, a raw
 * pointer into that design, so paths that replace the design or remove a control first clear the
 * settings and then select anew. Edits pass through noteChange, which marks the view and redraws,
 * while a new selection passes through select, which refills the settings. Saving checks for
 * faults, asks about retyped fields and then stores. The functions at the end find a record, run
 * the window on it and return when it closes.
 */
#include "zebdesign/editor/design_window.h"

#include <QListWidget>

#include <algorithm>

#include "zebdesign/editor/control_kinds.h"
#include "zebdesign/editor/form_layout.h"
#include "zebdesign/editor/preview.h"
#include "zebdesign/editor/settings_pane.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/module.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/help.h"

namespace {

/// A built-in type has a fixed form, and its view only holds a number.
bool IsPlaceholder(const AItemViewItem& view) {
    // A new view has no controls either, so the test for number 0 keeps it from being taken for a
    // placeholder.
    return !view.isReport() && view.recNum != 0 && view.controls.isEmpty() &&
           IsBuiltInType(view.defNum.asRecNum());
}

ResultCode Run(ZEBModule& module, RecPtr<ZEBItem> item, DesignWindow::Scope scope) {
    auto view = RecCast<AItemViewItem>(std::move(item));
    if (!view) {
        ZEBMsg::userMsg("That form or report does not exist.  It may have been deleted.", MsgStyle::warning,
                        module.window());
        return RC_NOT_FOUND;
    }
    // Without a window of its own, the module borrows the main window as owner.
    DesignWindow(module.window() ? module.window() : MainWindowOwner(), std::move(view), scope).runModal();
    return RC_OK;
}

}  // namespace

DesignWindow::DesignWindow(QWidget* owner, RecPtr<AItemViewItem> view, Scope scope)
    : ZEBDialog(DESIGN_WINDOW_ID, owner, view->isReport() ? "Design Report" : "Design Form"),
      design_(std::make_unique<Design>(std::move(view))) {
    // Comes first because it creates the widgets that the next calls fill. design_ already exists
    // by then, and buildWindow asks it whether this is a report.
    buildWindow(scope);
    showChooser();
    select(nullptr);
    showDesign();
}

DesignWindow::~DesignWindow() {
    // The widgets refer to the design.
    list_->blockSignals(true);
    // Left to the base class, the widgets would be deleted after design_, which is destroyed as
    // soon as this body ends.
    delete takeCentralWidget();
}

void DesignWindow::aboutToOpen() {
    ZEBDialog::aboutToOpen();
    if (design_->isStored()) return list_->setFocus();
    settings_->focusFirstRow();
}

bool DesignWindow::command(CommandId id) {
    // Text still being typed must reach the design before the command runs; otherwise Save would
    // miss it and closing might see no change to ask about.
    settings_->finishEditing();
    switch (id) {
        case CMD_SAVE: save(); return true;
        case CMD_REMOVE_CONTROL: removeSelected(); return true;
        case CMD_CONTROL_EARLIER: reorderSelected(-1); return true;
        case CMD_CONTROL_LATER: reorderSelected(1); return true;
        // True without calling the base class means that the command ends here, so the window
        // stays open when the user cancels or the save fails.
        case CMD_CANCEL: return !settleChanges() || ZEBDialog::command(id);
        case CMD_HELP_GENERAL:
            ShowHelpTopic(design_->view().isReport() ? "DesignReportWindowHelp" : "DesignFormWindowHelp");
            return true;
        default: return ZEBDialog::command(id);
    }
}

void DesignWindow::showChooser() {
    if (!chooser_) return;
    const AItemViewItem& current = design_->view();
    std::vector<ListEntry> entries;
    const WithoutAutoLink namesOnly;
    for (const auto& item : current.itemDef()->records()) {
        const auto& view = dynamic_cast<const AItemViewItem&>(*item);
        // The current view is listed even if it is a placeholder, so that setValue below finds its
        // entry.
        if (!IsPlaceholder(view) || view.recNum == current.recNum)
            entries.push_back({view.name, view.recNum});
    }
    chooser_->removeAll();
    // Handle 0 matches the record number of a view not yet stored, so a new design shows this
    // entry as chosen.
    chooser_->addAsLastWithHandle(current.isReport() ? "<New Report>" : "<New Form>", 0);
    chooser_->addAscending(std::move(entries));
    chooser_->setValue(current.recNum);
}

void DesignWindow::editChosen() {
    const RecNum number = chooser_->selectedHandle();
    if (number == design_->view().recNum) return;
    settings_->finishEditing();
    auto view =
        settleChanges() ? RecCast<AItemViewItem>(design_->view().itemDef()->getItem(number)) : nullptr;
    if (view) {
        // The rows refer to the old design's controls and must go before it is destroyed.
        // selected_ then points nowhere until select(nullptr) resets it.
        settings_->clear();
        design_ = std::make_unique<Design>(std::move(view));
        select(nullptr);
        showDesign();
    }
    // Also runs when the user stayed, which puts the chooser back on the design that is still
    // open.
    showChooser();
}

void DesignWindow::select(Control* control) {
    // Ends typing while selected_ still names the control that the text was meant for.
    settings_->finishEditing();
    selected_ = control;
    settings_->refill();
    showSelection();
}

// Leaves the settings rows alone, since the change usually comes from one of them.
void DesignWindow::noteChange() {
    design_->view().setChanged();
    showDesign();
}

void DesignWindow::showDesign() {
    const AItemViewItem& view = design_->view();
    const ZEBString noun = view.isReport() ? "Report" : "Form";
    setSubTitle((view.name.isEmpty() ? "New " + noun : view.name) + (view.isChanged() ? " (changed)" : ""));

    // Row 0 stands for the view itself, so the control at index n of controls() is in row n + 1.
    QStringList rows{"The whole " + noun.toLower()};
    for (const Control* control : design_->controls()) {
        const ZEBString title = design_->title(*control);
        const ZEBString& kind = KindOf(view, *control).name;
        rows << (title.isEmpty() ? kind : title + " (" + kind.toLower() + ")");
    }
    // The rows are reused, because this may run while one of them is being clicked.
    const QSignalBlocker quiet(list_);
    while (list_->count() > rows.size()) delete list_->takeItem(list_->count() - 1);
    while (list_->count() < rows.size()) list_->addItem(ZEBString());
    for (int row = 0; row < rows.size(); ++row) list_->item(row)->setText(rows[row]);

    preview_->showDesign(*design_);
    showSelection();
}

void DesignWindow::showSelection() {
    const std::vector<Control*> controls = design_->controls();
    // The third control has index 2 and gets row 3; without a selection the row is 0. selected_
    // must be one of the design's controls, or the row lies past the end.
    const int row =
        selected_ ? static_cast<int>(std::ranges::find(controls, selected_) - controls.begin()) + 1 : 0;
    // Without this, setCurrentRow would emit currentRowChanged, which calls select and leads back
    // here.
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(row);
    enableCommand(CMD_REMOVE_CONTROL, row > 0);
    // Of three controls, the one in row 1 can only move later and the one in row 3 only earlier.
    // Row 0, the view, can do neither.
    enableCommand(CMD_CONTROL_EARLIER, row > 1);
    enableCommand(CMD_CONTROL_LATER, row > 0 && row < std::ssize(controls));

    const QRect rect = selected_ ? RectFromTop(design_->view(), *selected_) : QRect();
    preview_->highlight(rect);
    if (selected_) previewArea_->ensureVisible(rect.x(), rect.y());
}

void DesignWindow::add(const Offer& offer) {
    settings_->finishEditing();
    Control* added = design_->add(offer, selected_);
    if (!added) return;
    // Selected first, so that the redraw in noteChange already highlights the new control.
    select(added);
    noteChange();
    settings_->focusFirstRow();
}

void DesignWindow::removeSelected() {
    if (!selected_) return;
    const int row = list_->currentRow();
    settings_->clear();
    // The settings let go of the control before it is removed, and selected_ is null before remove
    // runs, so neither refers to a deleted control.
    design_->remove(*std::exchange(selected_, nullptr));
    const std::vector<Control*> left = design_->controls();
    // Removing row 2 of 3 leaves two controls, and min(2, 2) - 1 = 1 picks the one that followed.
    // Removing row 3 gives min(3, 2) - 1 = 1, the new last one. The empty case is split off
    // because 0 - 1 would wrap around.
    select(left.empty() ? nullptr : left[std::min<std::size_t>(row, left.size()) - 1]);
    noteChange();
}

void DesignWindow::reorderSelected(int step) {
    if (selected_ && design_->reorder(*selected_, step)) noteChange();
}

bool DesignWindow::save() {
    if (design_->isStored() && !design_->view().isChanged()) return true;
    if (const auto fault = design_->findFault()) {
        ZEBMsg::userMsg(fault->text, MsgStyle::warning, this);
        // A fault without a control selects the view itself, whose settings include the name.
        select(fault->control);
        if (!fault->control) settings_->focusFirstRow();
        return false;
    }
    if (const QStringList retyped = design_->retypedFields(); !retyped.isEmpty()) {
        const ZEBString question =
            "You changed what '" + retyped.join("', '") +
            "' holds.  Values of the old kind will no longer show in your records.  Save all the same?";
        if (ZEBMsg::userMsg(question, MsgStyle::yesNo, this) != MSG_YES) return false;
    }
    const bool saved = design_->save() == RC_OK;
    // A failed save stays marked as changed, so the next attempt is not skipped as having nothing
    // to do.
    design_->view().setChanged(!saved);
    showChooser();
    // Saving can fill in field names, so the rows are built again from the design.
    settings_->refill();
    showDesign();
    return saved;
}

bool DesignWindow::settleChanges() {
    if (!design_->view().isChanged()) return true;
    const ZEBString noun = design_->view().isReport() ? "report" : "form";
    const MsgAnswer answer = ZEBMsg::userMsg("Do you want to save your changes to this " + noun + "?",
                                             MsgStyle::yesNoCancel, this);
    // After "no" the view is still marked as changed; the caller goes on to drop it. Cancelling
    // and a failed save both give false.
    return answer == MSG_NO || (answer == MSG_YES && save());
}

ResultCode EditDesign(ZEBModule& module, const ZEBItemDef& def, RecNum number) {
    return Run(module, def.getItem(number), DesignWindow::Scope::oneView);
}

ResultCode BrowseDesigns(ZEBModule& module, const ZEBItemDef& def, ItemCmd command) {
    // Starting from the end also means walking backwards, so that the loop below passes over
    // placeholders in the right direction.
    const bool fromEnd = command == lastItem || command == lastOrNewItem || command == prevItem;
    auto view =
        command == newItem ? nullptr : RecCast<AItemViewItem>(def.getItem(fromEnd ? lastItem : firstItem));
    while (view && IsPlaceholder(*view))
        view = RecCast<AItemViewItem>(def.getItem(fromEnd ? prevItem : nextItem, view.get()));
    // A new record is opened on request, and also when the walk ends without finding a view that
    // can be edited.
    return Run(module, view ? RecPtr<ZEBItem>(std::move(view)) : def.getItem(newItem),
               DesignWindow::Scope::allViews);
}

RecType DesignNewType(QWidget* owner) {
    DesignWindow window(owner, NewItem<AItemViewItem>(itemViewType), DesignWindow::Scope::oneView);
    window.runModal();
    // The window object outlives its modal run, so its design can still be read. A design closed
    // without ever being saved gives 0.
    return window.design().isStored() ? window.design().type() : 0;
}
