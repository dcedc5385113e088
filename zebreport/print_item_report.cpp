// The entry point that prints: it lays out every page first, so that a report that is cancelled meanwhile, or
// has no records, uses no paper and asks for no file.

#include "zebitems/entry_points.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/ui/controls/print_controls.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/wait_cursor.h"
#include "zebprog/ui/frame_window.h"
#include "zebreport/paginator.h"
#include "zebreport/preview_window.h"
#include "zebreport/progress.h"

namespace {

/// A column or row of the sheet. One that is not given is the first, and a text that is no number is none.
int LabelPosition(ZEBRecView* optionsForm, SpecialControlId id) {
    const auto* form = AGeneralItemView::of(optionsForm);
    ZEBControl* control = form ? form->findSpecialControl(id) : nullptr;
    ZEBString text;
    if (control && control->binding() == ZEBControl::Binding::field) control->getValue(text);
    // Text that is no number becomes 0, which lies outside the sheet, so a label report is then
    // refused instead of starting at the wrong place.
    return text.trimmed().isEmpty() ? 1 : text.toInt();
}

// Collects what the user has unticked on the options form: each print check box that is off gives
// one omission with its condition. Without a form, nothing is left out.
std::vector<Omission> Omissions(const ZEBRecView* optionsForm) {
    std::vector<Omission> omissions;
    if (!optionsForm) return omissions;
    for (const ControlDescriptor& entry : optionsForm->controls()) {
        const auto* box = dynamic_cast<const ZEBPrintCheckBox*>(entry.control);
        // The cast skips controls of other kinds.
        if (!box || box->isChecked()) continue;
        const auto& condition = box->condition;
        omissions.push_back({condition.recType.asRecNum(), condition.fieldNum, condition.specialControlId});
    }
    return omissions;
}

// Feeds the records found to the paginator, which adds pages to the very `document` that is read
// here for the progress display.
ResultCode LayOutRecords(ZEBItemSearch& search, RecType type, Paginator& paginator, const Document& document,
                         QWidget* owner) {
    // A search with no type and no alternatives of its own is narrowed to the report's type, which
    // changes the caller's search. The index is chosen afterwards because it should suit the new
    // type.
    if (type != anyType && search.itemType == anyType && search.orList.empty()) {
        search.itemType = type;
        search.setBestIndex();
    }
    const WaitCursor wait;
    Progress progress("Preparing", 0, owner);
    for (const auto& rec : ZEBItemDef::find(anyType)->records(&search)) {
        // Still needed after the narrowing above, which is skipped when the search has its own
        // type or alternatives.
        if (type == anyType || rec->recType() == type) paginator.add(*rec);
        // Asked after each record, even one that added no page, so the user can cancel during a
        // long run without matches.
        if (!progress.reachPage(static_cast<int>(document.pages.size()))) return RC_USER_CANCELED;
    }
    return RC_OK;
}

ResultCode Print(const Document& document, ZEBPrinter& printer, QWidget* owner) {
    const auto pageCount = static_cast<int>(document.pages.size());
    Progress progress("Printing", pageCount, owner);
    // Called by the printer with pages counted from 0, while progress counts from 1. The answer
    // tells the printer whether to go on.
    const auto paintPage = [&](QPainter& painter, int page) {
        document.paintPage(painter, page);
        return progress.reachPage(page + 1);
    };
    return printer.print({document.title, document.paper, pageCount, paintPage}, owner);
}

}  // namespace

// Runs in a fixed order: find the report, ask for the paper, lay out all pages, then print or
// preview. Each step that fails or is cancelled returns its own result before anything is printed.
ResultCode PrintItemReport(ZEBModule* module, RecNum reportNum, ZEBPrinter* printer, ZEBItemSearch* search,
                           std::uint32_t printFlags, ZEBRecView* optionsForm, ZEBRecView* /*parentForm*/) {
    if (!Check(printer && search, "(Printer != NULL) && (Search != NULL)")) return RC_REFUSED;
    QWidget* owner = module->window() ? module->window() : MainWindow();
    const auto report = FetchItem<AReportItem>(reportNum);
    if (!report) {
        ZEBMsg::userMsg("No report is chosen, or it has been deleted.", MsgStyle::warning, owner);
        return RC_NOT_FOUND;
    }
    // Comes before the layout because the document takes over the printer's paper, from which the
    // pages are measured.
    if ((printFlags & PRINT_ASK_PAPER) && !printer->changeJobProperties(owner)) return RC_USER_CANCELED;

    // The design and the document are declared before the paginator, which refers to both, and so
    // are destroyed after it.
    const ReportDesign design(*report, Omissions(optionsForm));
    Document document{report->name, printer->paper};
    const QPoint firstLabel(LabelPosition(optionsForm, firstAcrossControlId),
                            LabelPosition(optionsForm, firstDownControlId));
    const auto paginator = MakePaginator(design, document, firstLabel);
    if (!paginator) return RC_REFUSED;
    if (const ResultCode result =
            LayOutRecords(*search, report->options.asRecNum(), *paginator, document, owner);
        result != RC_OK) {
        return result;
    }
    // The search may succeed and still yield no page, when no record matches or none shows
    // anything.
    if (document.pages.empty()) {
        ZEBMsg::userMsg("There are no records to print.", MsgStyle::notice, owner);
        return RC_END;
    }

    if (!(printFlags & PRINT_PREVIEW)) return Print(document, *printer, owner);
    // The preview passes itself as the owner, so progress and messages appear over it. It closes
    // on RC_OK; the function reports RC_OK even if the user never printed.
    ShowPreview(document, owner, [&](QWidget* window) { return Print(document, *printer, window) == RC_OK; });
    return RC_OK;
}
