#pragma once

#include <QPageLayout>

#include <functional>

#include "zebprog/core/result.h"
#include "zebprog/core/text.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;
class ZEBComboBox;

/// Pages are painted in dots, from the top left corner of the paper.
inline constexpr int dotsPerInch = 720;

struct PrintJob {
    ZEBString title;
    QPageLayout paper;
    int pageCount = 0;
    /// Paints a page, counted from 0. False cancels the job.
    std::function<bool(QPainter& painter, int page)> paintPage;
};

/// Where the program prints: one of the system's printers or a PDF file, and on what paper.
class ZEBPrinter {
public:
    /// The printer that every machine has.
    static constexpr auto pdfFile = "PDF file";

    ZEBPrinter();

    /// The chosen printer while the system has it; else the system's default, or pdfFile.
    ZEBString name() const;
    void setPrinter(const ZEBString& name) { chosen_ = name; }
    /// Replaces the entries with pdfFile and the system's printers, and selects the current one.
    void loadPrinterList(ZEBComboBox& combo) const;

    /// The paper's size and orientation, without margins.
    QPageLayout paper;
    int copies = 1;
    /// Lets the user change the two. False when that was cancelled.
    bool changeJobProperties(QWidget* owner);

    /// RC_USER_CANCELED, or after a message RC_WRITE_FAILED; either leaves a file of the chosen name as it
    /// was.
    [[nodiscard]] ResultCode print(const PrintJob& job, QWidget* owner);

    /// Gives the name of the PDF file to write, or an empty text to cancel. By default it is a file dialog.
    std::function<ZEBString(const ZEBString& title, QWidget* owner)> askFileName;

private:
    ResultCode printToFile(const PrintJob& job, QWidget* owner);
    ResultCode printToPrinter(const PrintJob& job, const ZEBString& printerName, QWidget* owner) const;

    ZEBString chosen_;
};
