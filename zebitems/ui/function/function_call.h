#pragma once

#include <QPointer>

#include <memory>

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/search/item_search.h"
#include "zebprog/ui/browse_handler.h"
#include "zebprog/ui/rec_view.h"

class ZEBItem;
class ZEBItemDef;

/// One run of a function: its own copy of the options, and who asked. Each function is a
/// `void Case(const FunctionCall&)` with a row in the table of dispatcher.cpp.
struct FunctionCall {
    ZEBFunctionOptions options;
    /// The calling form, or null; also null once it has closed.
    QPointer<ZEBRecView> view;
    /// The calling control's window, or null; also null once it is gone.
    QPointer<QWidget> controlWindow;
    /// The icon that was opened, or null. It outlives the call.
    const AFolderIcon* icon = nullptr;

    /// Whether any of these bits is set in the options' flags.
    bool hasFlag(std::int32_t bits) const { return options.flags & bits; }
    /// The options' record command, which is 0 when none was chosen.
    ItemCmd command() const { return static_cast<ItemCmd>(options.itemCmd.value()); }
    ItemCmd commandOr(ItemCmd usual) const { return options.itemCmd == 0 ? usual : command(); }

    // Each of these gives null after a failed check when there is none, and the function should then end.

    /// The definition of the options' type; for 0 the general one.
    ZEBItemDef* itemDef() const;
    /// The calling form's record.
    RecPtr<> formRec() const;
    /// The same, when it is an item and so has links.
    RecPtr<ZEBItem> formItem() const;

    /// Takes what was typed into the form's record. False, after a message, when a control holds bad input.
    [[nodiscard]] bool takeDisplayIntoRec() const;
    /// Shows the form's record again, if the form is still open.
    void displayRecAgain() const;
    /// Shows the form's record in another of its views and waits, taking the display in before and showing
    /// the record again afterwards.
    void showSubView(RecNum viewNum, bool ownedByForm = true) const;

    /// When the options ask for it, a handler that keeps the form's first select list up to date; else null.
    std::shared_ptr<ZEBBrowseHandler> refreshHandler() const;
};

/// A search that yields only the records of `type` to which `rec` is linked, in the order of the links.
std::unique_ptr<ZEBItemSearch> MakeLinkedRecordsSearch(RecType type, const ZEBItem& rec);
