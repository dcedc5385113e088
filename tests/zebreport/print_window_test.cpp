/*
 * Works the print window as a user does, by typing a selection, choosing printer and paper and
 * pressing Print, and then reads the PDF back as text or as page sizes. Most tests come in through
 * `inPrintWindow`, which opens the window from its icon in the Reports folder, runs the step and
 * leaves with Escape. The others call `ShowPrintWindow` or a function directly to control the
 * options. Whether `file` exists tells if something was printed, so its absence is checked before
 * the step that should create it.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "tests/zebreport/print_fixture.h"
#include "zebitems/entry_points.h"

using PrintWindow = PrintTest;

TEST_F(PrintWindow, AListingHoldsExactlyTheSelectedRecordsInOrder) {
    const QStringList names = numbered("Kim", 100);
    // Added from last to first, so the order of the records cannot pass for the sorted order that
    // is expected.
    for (auto name = names.rbegin(); name != names.rend(); ++name) addPerson(*name);
    addPerson("Lee001");
    addRecord(typeNamed("Business"), {ZEBString("Kimco")});
    // A deleted record whose name fits the selection, and which must not turn up in the listing.
    ASSERT_EQ(addPerson("Kim999")->deleteRec(), RC_OK);

    inPrintWindow("Contacts Listing", [&](ZEBRecBrowse& window) {
        Type(nameField(window), "kim");
        Click(*window.commandButton(CMD_PRINT_PRESSED));
        // The printing is not finished when the click returns, so the test waits for the file
        // before it looks at the focus.
        EXPECT_TRUE(WaitUntil([&] { return QFile::exists(file); }));
        EXPECT_EQ(window.focusWidget(), &nameField(window));
    });

    // The pattern would also catch Lee001 and Kim999 if they were printed. Kimco is a business but
    // begins with "kim", so it belongs to the selection.
    EXPECT_EQ(matches(printed(), "(Kim|Lee)\\w+"), names + QStringList("Kimco"));
    EXPECT_EQ(matches(printed(), "Page \\d+"), (QStringList{"Page 1", "Page 2", "Page 3"}));
    // One address for each of the 100 people, none for the business, which was given none.
    EXPECT_EQ(printed().count("1 Elm St"), names.size());
}

TEST_F(PrintWindow, LabelsBeginAtTheFirstFreeOneAndCarryTheOwnersName) {
    for (const ZEBString& name : numbered("Kim", 4)) addPerson(name);
    inPrintWindow("Labels", [&](ZEBRecBrowse& window) {
        // There are only three labels across, so 4 is refused with a message and nothing is
        // written.
        Type(special(window, firstAcrossControlId), "4");
        messages.expectMessage("3 labels across and 10 down");
        PressKey(window, Qt::Key_P, Qt::ControlModifier);
        EXPECT_FALSE(QFile::exists(file));

        Type(special(window, firstAcrossControlId), "2");
        // Row 10 is the last one. The first label used is thus the second in that row, the next is
        // the third, and Kim003 starts page 2.
        Type(special(window, firstDownControlId), "10");
        PressKey(window, Qt::Key_P, Qt::ControlModifier);
    });

    // A label is 198 by 72 points, and the first has its corner at 9, 36.
    const auto label = [&](int page, int across, int down) {
        const auto n = [](int number) { return ZEBString::number(number); };
        // Cuts a single label out of the page. For label 2 across and 10 down the corner is at 9 +
        // 198 = 207 and 36 + 9 * 72 = 684 points.
        return printed({"-f", n(page), "-l", n(page), "-x", n(9 + (across - 1) * 198), "-y",
                        n(36 + (down - 1) * 72), "-W", "198", "-H", "72"})
            .simplified();
    };
    EXPECT_EQ(label(1, 2, 10), "Ada Kim001 1 Elm St Salem");
    EXPECT_EQ(label(1, 3, 10), "Ada Kim002 1 Elm St Salem");
    EXPECT_EQ(label(2, 1, 1), "Ada Kim003 1 Elm St Salem");
    EXPECT_EQ(matches(printed(), "Kim\\d+"), numbered("Kim", 4));
}

TEST_F(PrintWindow, TheReportListOverrulesTheIconAndPreviewPrintsNothingUntilAsked) {
    addPerson("Kim001");
    addPerson("Kim002");
    printer.setPrinter("A printer that is gone");
    ui.when<ZEBRecBrowse>("Print Dialog", [&](ZEBRecBrowse& window) {
        auto& printers = dynamic_cast<QComboBox&>(special(window, outputDeviceControlId));
        // A printer that no longer exists is still shown by name instead of being replaced
        // silently by another.
        EXPECT_EQ(printers.currentText(), printer.name());
        Choose(window, WindowId(&printers), ZEBPrinter::pdfFile);
        ui.when("Print Preview", [&](ZEBFrameWindow& preview) {
            EXPECT_FALSE(QFile::exists(file));
            Click(preview, CMD_NEXT);
            EXPECT_EQ(preview.findChild<QLabel*>()->text(), "Page 2 of 2");
            EXPECT_FALSE(Control(preview, CMD_NEXT).isEnabled());
            Click(preview, CMD_PRINT);
        });
        Click(window, CMD_PREVIEW);
        // Removing the file proves that the preview's Print wrote it, and makes sure that the
        // pages read at the end come from the Print below.
        EXPECT_TRUE(QFile::remove(file));

        // Print prints, although the icon's flags ask for a preview.
        Click(window, CMD_PRINT);
        Click(window, CMD_CANCEL);
    });
    const auto* def = ZEBItemDef::find(typeNamed("Print Envelopes"));
    EXPECT_EQ(ShowPrintWindow(*def, 0, {{.reportNum = 1, .printFlags = PRINT_PREVIEW}}), RC_OK);

    EXPECT_EQ(printedPages().size(), 2);
    // The size in points is 9.5 by 4.125 inches, so the paper comes from the envelope report and
    // not from the letter size that the fixture sets.
    EXPECT_TRUE(printed({"-bbox"}).contains("width=\"684.000000\" height=\"297.000000\""));
}

TEST_F(PrintWindow, JobPropertiesChooseThePaper) {
    addPerson("Kim");
    inPrintWindow("Contacts Listing", [&](ZEBRecBrowse& window) {
        ui.when("Job Properties", [&](ZEBFrameWindow& properties) {
            // The first list holds the paper and the second the orientation.
            const auto lists = properties.findChildren<QComboBox*>();
            Choose(properties, WindowId(lists[0]), "A4");
            Choose(properties, WindowId(lists[1]), "Landscape");
            Click(properties, CMD_OK);
        });
        Click(*AGeneralItemView::of(window.curView())
                   ->findFirstControlGivenType(CONTROL_TYPE_PUSHBUTTON)
                   ->controlWindow());
        // The properties open after the click has returned. Printing before they are finished
        // would still use the old paper.
        EXPECT_TRUE(WaitUntil([&] { return ui.isDone(); }));
        Click(window, CMD_PRINT);
    });
    // A4 is 595 by 842 points, here turned on its side.
    EXPECT_TRUE(printed({"-bbox"}).contains("width=\"842.000000\" height=\"595.000000\""));
}

TEST_F(PrintWindow, AFunctionThatAsksForThePaperPrintsOnlyOnceItIsChosen) {
    addPerson("Kim");
    const RecNum listing = FetchItem<AFolder>(reportsFolderNum)
                               ->findFolderSubItemGivenName("Contacts Listing")
                               ->functionOptions.additionalInfo.asRecNum();
    QWidget owner;
    // Cancel has to come first: after OK the file exists, and its absence could no longer be
    // checked.
    for (const CommandId answer : {CMD_CANCEL, CMD_OK}) {
        ui.when("Job Properties", [&](ZEBFrameWindow& properties) {
            Choose(properties, WindowId(properties.findChild<QComboBox*>()), "A5");
            Click(properties, answer);
        });
        PrintReportFunction(
            &owner, nullptr,
            {.reportNum = listing, .itemType = typeNamed("Individual"), .printFlags = PRINT_ASK_PAPER});
        EXPECT_EQ(QFile::exists(file), answer == CMD_OK);
    }
    EXPECT_TRUE(printed({"-bbox"}).contains("width=\"420.000000\" height=\"595.000000\""));
}

TEST_F(PrintWindow, SaysWhyNothingWasPrinted) {
    // Kept because the setting is overwritten below, and the copy at the end needs the real
    // folder.
    const ZEBString modules = program.libraryFolder;
    inPrintWindow("Contacts Listing", [&](ZEBRecBrowse& window) {
        messages.expectMessage("no records to print");
        Click(window, CMD_PRINT);

        addPerson("Kim");
        // The folder "missing" does not exist, so the records are found but the file cannot be
        // created.
        file = folder.filePath("missing/out.pdf");
        messages.expectMessage("could not be written");
        Click(window, CMD_PRINT);

        // The module is there, but a relative folder is no place to load one from.
        program.libraryFolder = QDir::current().relativeFilePath(program.libraryFolder);
        messages.expectMessage("ZEBWKT01 could not be loaded");
        Click(window, CMD_PRINT);
        // An absolute folder this time, but one without the module in it.
        program.libraryFolder = folder.path();
        messages.expectMessage("ZEBWKT01 could not be loaded");
        Click(window, CMD_PRINT);

        // A module that was built for other arguments lacks the entry point under its full name.
        ASSERT_TRUE(QFile::copy(QDir(modules).filePath("libZEBWKD01.so"), folder.filePath("libZEBWKT01.so")));
        // Back to a path that can be written, so that only the module can be the reason why no
        // file appears.
        file = folder.filePath("out.pdf");
        messages.expectCheck("FPtr != NULL");
        Click(window, CMD_PRINT);
        EXPECT_FALSE(QFile::exists(file));
    });
}

TEST_F(PrintWindow, HelpIsThePrintDialogsUnlessTheFormIsTheBusinessListing) {
    RecordingHelp help;
    // The second name is in unusual case and must still be recognised. The keyword expected for it
    // is the name without its blank, with the case kept.
    for (const RecType type : {typeNamed("Print Labels"), defineNote("business LISTING")}) {
        ui.when("Print Dialog", [](ZEBFrameWindow& window) {
            SendCommand(&window, CMD_CONTEXT_HELP);
            Click(window, CMD_CANCEL);
        });
        ZEBFunctionOptions(showPrintWindowFunction, {.recType = type})
            .executeFunction(nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(help.requests, (QStringList{"keyword PrintDialogHelp", "keyword businessLISTING"}));
}
