// Printing the starter data's listing to a PDF file.

#include <QFileInfo>
#include <QScopeGuard>
#include <QWidget>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "zebitems/model/view/view_item.h"
#include "zebitems/ui/print/print_window.h"
#include "zebprog/ui/printer.h"

namespace {

// Gives the first report of that name, or 0 when there is none.
RecNum ListingNumber() {
    for (const auto& rec : ZEBItemDef::find(reportType)->records()) {
        if (rec->field<ZEBString>(AReportItem::nameField) == "Contacts Listing") return rec->recNum;
    }
    return 0;
}

double PrintListing(int count) {
    const People people(count);
    const QTemporaryDir folder;
    const ZEBString file = folder.filePath("listing.pdf");
    ZEBPrinter printer;
    printer.setPrinter(ZEBPrinter::pdfFile);
    // Answers the question for a file name with a fixed path, so no dialog has to be filled in.
    printer.askFileName = [&](const ZEBString&, QWidget*) { return file; };
    CurProgram->printer = &printer;
    // The program points to a local printer. The guard is declared after it and so runs before the
    // printer is destroyed, also when a check throws.
    const auto restore = qScopeGuard([] { CurProgram->printer = nullptr; });

    QWidget parent;
    const PrintRequest request{ListingNumber(), people.types().individual->type()};
    const auto print = [&](int) {
        PrintReportFunction(&parent, nullptr, request);
        constexpr int leastBytesPerPerson = 50;
        // For 1,000 people the file must exceed 50,000 bytes. A missing file has size 0 and fails
        // as well.
        Require(QFileInfo(file).size() > count * leastBytesPerPerson, "the listing must be written");
    };
    // Removing the file before each round keeps an earlier listing from passing the size check.
    return Measure(print, {.rounds = 5}, [&] { QFile::remove(file); });
}

const BenchCase reportGrowth("report-growth", [] {
    return Figures{PrintListing(10'000), PrintListing(1'000)};
});

}  // namespace
