/*
 * Sends a print job to a PDF file or to a system printer. print() settles the printer's name once
 * and picks the route, and both routes let PaintPages() do the painting on their own device. Each
 * route ends the painter itself, since output can still fail at that point, and reports failure
 * with a message and RC_WRITE_FAILED.
 */
#include "zebprog/ui/printer.h"

#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "zebprog/core/messages.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/commands.h"

namespace {

ZEBString RunFileDialog(const ZEBString& title, QWidget* owner) {
    const HoldPostedCommands hold;
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QFileDialog dialog(owner ? owner->window() : nullptr, "Print to PDF File",
                       documents.exists() ? documents.path() : QDir::homePath(), "PDF files (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    // A slash would be read as a folder, so the title "A/B" is offered as "A-B".
    dialog.selectFile(ZEBString(title).replace('/', '-'));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : ZEBString();
}

/// Begins `painter` and leaves it to the caller to end.
ResultCode PaintPages(const PrintJob& job, QPagedPaintDevice& device, QPainter& painter) {
    if (!painter.begin(&device)) return RC_WRITE_FAILED;
    // Lets jobs paint in dotsPerInch on any device: at 1200 dpi the factor is 1200 / 720, about
    // 1.67. Dividing as integers would make that 1.
    painter.scale(double(device.logicalDpiX()) / dotsPerInch, double(device.logicalDpiY()) / dotsPerInch);
    for (int page = 0; page < job.pageCount; ++page) {
        // The device starts on its first page, so a new one is asked for only from the second page
        // on.
        if (page > 0 && !device.newPage()) return RC_WRITE_FAILED;
        if (!job.paintPage(painter, page)) return RC_USER_CANCELED;
    }
    return RC_OK;
}

}  // namespace

ZEBPrinter::ZEBPrinter() : askFileName(RunFileDialog) {
    const bool usesLetter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    paper = {QPageSize(usesLetter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait, {}};
}

ZEBString ZEBPrinter::name() const {
    // A chosen printer that the system no longer lists is passed over but not forgotten: it counts
    // again once it is back.
    if (chosen_ == pdfFile || QPrinterInfo::availablePrinterNames().contains(chosen_)) return chosen_;
    const ZEBString usual = QPrinterInfo::defaultPrinterName();
    return usual.isEmpty() ? pdfFile : usual;
}

void ZEBPrinter::loadPrinterList(ZEBComboBox& combo) const {
    combo.removeAll();
    for (const ZEBString& printer : QStringList(pdfFile) + QPrinterInfo::availablePrinterNames()) {
        // The handles count from 1, so pdfFile gets 1 and the first system printer 2.
        combo.addAsLastWithHandle(printer, combo.count() + 1);
    }
    combo.select(combo.locateText(name()));
    combo.setDefaultHandle(combo.selectedHandle());
}

ResultCode ZEBPrinter::print(const PrintJob& job, QWidget* owner) {
    const ZEBString printerName = name();
    return printerName == pdfFile ? printToFile(job, owner) : printToPrinter(job, printerName, owner);
}

ResultCode ZEBPrinter::printToFile(const PrintJob& job, QWidget* owner) {
    const ZEBString fileName = askFileName(job.title, owner);
    if (fileName.isEmpty()) return RC_USER_CANCELED;

    // Writes to a temporary file and replaces the chosen one only in commit(), so a cancelled or
    // failed job leaves an existing file as it was.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        writer.setTitle(job.title);
        writer.setResolution(dotsPerInch);
        writer.setPageLayout(job.paper);
        // Declared after the writer, so that an early return destroys the painter while its device
        // still exists.
        QPainter painter;
        const ResultCode result = PaintPages(job, writer, painter);
        if (result == RC_USER_CANCELED) return result;
        // The painter must end before the commit, because ending it writes the rest of the PDF.
        if (result == RC_OK && painter.end() && file.commit()) return RC_OK;
    }
    ZEBMsg::userMsg("The file '" + fileName + "' could not be written: " + file.errorString(),
                    MsgStyle::error, owner);
    return RC_WRITE_FAILED;
}

ResultCode ZEBPrinter::printToPrinter(const PrintJob& job, const ZEBString& printerName,
                                      QWidget* owner) const {
    QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setCopyCount(copies);
    // Puts the origin at the corner of the paper instead of the printable area, as PrintJob
    // promises.
    printer.setFullPage(true);
    printer.setPageSize(job.paper.pageSize());
    printer.setPageOrientation(job.paper.orientation());

    QPainter painter;
    const ResultCode result = PaintPages(job, printer, painter);
    if (result == RC_OK && painter.end() && printer.printerState() != QPrinter::Error) return RC_OK;
    // Also reached after a cancel, so that the pages painted so far are dropped where the system
    // still can.
    printer.abort();
    if (result == RC_USER_CANCELED) return result;
    ZEBMsg::userMsg("The printer '" + printerName + "' did not take the report.", MsgStyle::error, owner);
    return RC_WRITE_FAILED;
}
