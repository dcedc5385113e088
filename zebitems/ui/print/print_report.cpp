/*
 * Turns the choices on a print form, or the bare request when there is no form, into one call of
 * the report module's entry point.
 */
#include "zebitems/entry_points.h"
#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/form/special_values.h"
#include "zebitems/ui/print/print_window.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/printer.h"
#include "zebprog/ui/view_window.h"

void PrintReportFunction(QWidget* parentWindow, ZEBRecView* optionsForm, const PrintRequest& request) {
    // The form's window stands in for a missing parent window, so one of the two must be given.
    if (!parentWindow) {
        if (!Check(optionsForm, "PrintOptionsView != NULL")) return;
        parentWindow = optionsForm->viewWindow();
    }
    ZEBPrinter* printer = CurProgram->printer;
    const auto* printers = FindSpecialControl<ZEBComboBox>(optionsForm, outputDeviceControlId);
    if (printer && printers) printer->setPrinter(printers->currentText());
    const RecNum reportNum = SpecialControlChoice(optionsForm, reportListControlId, request.reportNum);
    // The search is owned here, so the pointer given to the module holds only until this function
    // returns.
    const auto search = optionsForm ? GetSearchFromView(*optionsForm, request.itemType)
                                    : std::make_unique<ZEBItemSearch>(0, request.itemType);

    ZEBLoadedModule(CurProgram, reportModuleName, parentWindow)
        .call(PrintItemReportEntry, reportNum, printer, search.get(), request.printFlags, optionsForm,
              request.parentView);
}
