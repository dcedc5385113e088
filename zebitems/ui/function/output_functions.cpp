/*
 * Carries out the calls that print, dial, launch a file or fill the clipboard. Printing takes its
 * report and type from the options, while dialing, launching and job properties look up special
 * controls on the calling form by their ids.
 */
#include "zebitems/ui/function/output_functions.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include "zebitems/model/item/field_ids.h"
#include "zebitems/ui/folder/folder_icon.h"
#include "zebitems/ui/form/form_address.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/form/special_values.h"
#include "zebitems/ui/function/function_call.h"
#include "zebitems/ui/print/print_window.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/start_session.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/modem.h"
#include "zebprog/ui/printer.h"

namespace {

// The report and type are passed in because the callers keep them in different fields: recNum and
// recType for a stored report, additionalInfo and additionalInfo2 for the print window.
PrintRequest Request(const FunctionCall& call, ZEBInt reportNum, ZEBInt itemType) {
    return {reportNum.asRecNum(), itemType.asRecNum(), static_cast<std::uint32_t>(call.options.flags.value()),
            call.view};
}

ZEBString PathOfFile(const ZEBString& name) {
    // A bare name such as plan.txt becomes FILES/plan.txt under the current directory, while
    // docs/plan.txt contains a slash and stays as it is.
    return name.contains('/') || name.contains('\\') ? name : QDir::current().filePath("FILES/" + name);
}

}  // namespace

void PrintStoredReportFunction(const FunctionCall& call) {
    // The jump list and the start-up folder run their functions with neither a control nor a form.
    QWidget* parent = call.controlWindow || call.view ? call.controlWindow.data() : MainWindow();
    PrintReportFunction(parent, call.view, Request(call, call.options.recNum, call.options.recType));
}

void ShowPrintWindowFunction(const FunctionCall& call) {
    const ZEBItemDef* def = call.itemDef();
    if (!def) return;
    // Only an icon supplies a record here; otherwise the number is 0, and recNum in the options is
    // not used.
    const RecNum number = call.icon ? call.icon->targetNum() : 0;
    ShowPrintWindow(*def, number, {Request(call, call.options.additionalInfo, call.options.additionalInfo2)});
}

void SetJobPropertiesFunction(const FunctionCall& call) {
    auto* printers = FindSpecialControl<ZEBControl>(call.view, outputDeviceControlId);
    if (printers && CurProgram->printer) CurProgram->printer->changeJobProperties(printers->controlWindow());
}

void AutoDialerFunction(const FunctionCall& call) {
    const ZEBString number = SpecialControlText(call.view, phoneDialControlId);
    // The prefix alone is no number to call.
    if (!ZEBModem::hasDigits(number) ||
        ZEBModem(modemPortName).dial(CurProgram->dialPrefix + number, CurProgram->modemSettings) != RC_OK) {
        ZEBMsg::userMsg("Unable to dial. Check your modem settings and/or the phone number dialed.");
    }
}

void FileLauncherFunction(const FunctionCall& call) {
    const auto fileType = FetchItem(SpecialControlChoice(call.view, fileExecuteControlId));
    if (!fileType) return;

    const ZEBString path = PathOfFile(SpecialControlText(call.view, fileDataControlId));
    // Replaces the clipboard's contents before the program is started, whether or not the start
    // then succeeds.
    QGuiApplication::clipboard()->setText(path);
    StartSession("Tallybox File Launcher", fileType->getSpecialField(fileExecuteFieldId), path);
}

void CopyAddressToClipboardFunction(const FunctionCall& call) {
    if (Check(call.view, "View != NULL")) QGuiApplication::clipboard()->setText(MakeAddressText(*call.view));
}
