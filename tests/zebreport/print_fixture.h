#pragma once

#include <QProcess>
#include <QRegularExpression>

#include "tests/support/desktop_fixture.h"
#include "tests/support/starter_fixture.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/print/print_window.h"
#include "zebprog/ui/printer.h"

/// The starter data, and a printer that writes a PDF file on letter paper without asking.
class PrintTest : public WithStarterData<DesktopTest> {
protected:
    PrintTest() {
        program.printer = &printer;
        printer.setPrinter(ZEBPrinter::pdfFile);
        printer.paper.setPageSize(QPageSize(QPageSize::Letter));
        printer.askFileName = [this](const ZEBString&, QWidget*) { return file; };
    }

    /// A person who has an address, whose options choose no name lines.
    RecPtr<ZEBItem> addPerson(const ZEBString& last, const ZEBString& first = "Ada") {
        constexpr FieldNum addresses = 10;
        auto person = NewItem(typeNamed("Individual"));
        person->setField(1, last);
        person->setField(2, first);
        addSubRecord(*person, addresses, {ZEBInt(1), ZEBString("1 Elm St"), ZEBString("Salem")});
        EXPECT_EQ(person->save(), RC_OK);
        return person;
    }

    /// Opens a print window through its icon in the Reports folder, and closes it after `step`.
    void inPrintWindow(const ZEBString& iconName, const std::function<void(ZEBRecBrowse&)>& step) {
        ui.when<ZEBRecBrowse>("Print Dialog", [&](ZEBRecBrowse& window) {
            step(window);
            PressKey(window, Qt::Key_Escape);
        });
        const auto reports = FetchItem<AFolder>(reportsFolderNum);
        AFolderIcon icon(*reports->icons.findIf([&](const IconData& each) { return each.name == iconName; }));
        icon.functionOptions.executeFunction(nullptr, nullptr, &icon);
    }

    static QWidget& special(ZEBRecBrowse& window, SpecialControlId id) {
        return *AGeneralItemView::of(window.curView())->findSpecialControl(id)->controlWindow();
    }
    static QWidget& nameField(ZEBRecBrowse& window) {
        return *AGeneralItemView::of(window.curView())
                    ->findFirstControlGivenType(CONTROL_TYPE_SEARCH_FIELD)
                    ->controlWindow();
    }

    /// The file's text as an outside program reads it, a form feed after each page.
    ZEBString printed(const QStringList& options = {"-layout"}) const {
        QProcess reader;
        reader.start("pdftotext", options + QStringList{file, "-"});
        EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
        return reader.readAllStandardOutput();
    }
    QStringList printedPages() const { return printed().split('\f', Qt::SkipEmptyParts); }

    static QStringList matches(const ZEBString& text, const ZEBString& pattern) {
        QStringList found;
        for (const auto& match : QRegularExpression(pattern).globalMatch(text)) found << match.captured();
        return found;
    }
    /// "Kim001", "Kim002", ...
    static QStringList numbered(const ZEBString& stem, int count) {
        QStringList names;
        for (int i = 1; i <= count; ++i) names << stem + ZEBString::number(i).rightJustified(3, '0');
        return names;
    }

    ZEBPrinter printer;
    ZEBString file = folder.filePath("out.pdf");
};
