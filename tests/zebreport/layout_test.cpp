/*
 * Saves report designs as records, prints them to a PDF file and reads the text back to check
 * order, page breaks, cropping and refusals. `addReport` builds the design from the settings that
 * `field` and `section` make, and `print` runs it the way an icon would. Printing blocks its
 * caller but keeps handling events, so the tests of long reports act through a zero timer that
 * polls `ProgressOf` for the phase they need. They use fifteen people on envelopes, one page each,
 * so that there is time to step in.
 */
#include <QLabel>

#include "tests/support/loaded_modules.h"
#include "tests/zebreport/print_fixture.h"
#include "zebitems/entry_points.h"
#include "zebitems/model/view/report.h"
#include "zebprog/core/file.h"
#include "zebprog/ui/buttons.h"

namespace {

/// The window that tells how far a report has come with a text that begins with `activity`, or null.
ZEBFrameWindow* ProgressOf(const ZEBString& activity) {
    ZEBFrameWindow* window = OpenWindow("Report");
    const auto* label = window ? window->findChild<QLabel*>() : nullptr;
    // An empty `activity` begins any text, so `ProgressOf("")` tells whether a report is running
    // at all.
    return label && label->text().startsWith(activity) ? window : nullptr;
}

/// A window that has nothing to do with a report, with a button that sends CMD_FIRST.
class Bystander : public ZEBFrameWindow {
public:
    Bystander() : ZEBFrameWindow(0, nullptr, "Bystander") {
        // `button` is already set, because default member initializers run before this body.
        setCentralWidget(button);
        // Needed before `click`, as `windowHandle()` is null until the window has been created on
        // the screen.
        show();
    }
    bool command(CommandId id) override {
        // The note tells when the command came, which lets a test distinguish a command heard
        // during the report from one held until after it.
        heard << (ZEBString::number(id) + (ProgressOf("") ? " during the report" : ""));
        return true;
    }
    /// Clicks the button as the window system would deliver it.
    void click() { QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, button->geometry().center()); }

    ZEBPushButton* button = new ZEBPushButton(InLayout(nullptr, CMD_FIRST), "First");
    QStringList heard;
};

class ReportLayoutTest : public PrintTest {
protected:
    static RecNum addReport(RecType type, const std::vector<ControlSettings>& controls,
                            ReportLayout layout = REPORT_LISTING, QSize size = {600, 200}) {
        const auto report = NewItem<AReportItem>(reportType);
        // The general fields of the record carry the design: `options` holds the type of the
        // records to print and `extra` the layout. `print` names no type, so this is the only
        // place that gives it.
        report->options = type;
        report->extra = layout;
        report->width = size.width();
        report->height = size.height();
        for (const ControlSettings& control : controls) report->setSubItem(newItem, control);
        EXPECT_EQ(report->save(), RC_OK);
        return report->recNum;
    }

    /// A line of the design, counted from the bottom.
    static QRect row(int number) { return {0, 20 * number, 400, 20}; }
    static ControlSettings field(int line, FieldNum number, ControlType type = CONTROL_TYPE_DISPLAY_FIELD) {
        return {.controlType = type, .rect = row(line), .fieldNum = number};
    }
    static ControlSettings section(int line, RecType type) {
        return {.controlType = CONTROL_TYPE_SECTIONBOX, .rect = row(line), .sectionDefaultType = type};
    }

    /// As the icon that a new report gets does it, which names no type.
    static void print(RecNum report) {
        ZEBFunctionOptions(printReportFunction, {.recNum = report})
            .executeFunction(nullptr, nullptr, nullptr);
    }
};

TEST_F(ReportLayoutTest, SectionsRepeatForSubRecordsAndLinksUnlessACheckBoxLeavesThemOut) {
    constexpr FieldNum phones = 9;
    const auto kim = addPerson("Kim");
    for (const char* number : {"555-1", "555-2"}) addSubRecord(*kim, phones, {ZEBInt(1), ZEBString(number)});
    kim->linkList.addLink(addRecord(typeNamed("Note"), {ZEBString("Lunch")})->recNum);
    // Linked like the note, but the design has no section for this type, so Kimco must not be
    // printed.
    kim->linkList.addLink(addRecord(typeNamed("Business"), {ZEBString("Kimco")})->recNum);
    ASSERT_EQ(kim->save(), RC_OK);
    addPerson("Lee");

    // Field 99 stands for one that the type does not have.
    const RecNum report =
        addReport(typeNamed("Individual"), {section(0, typeNamed("Note")), field(0, 1), field(3, 1),
                                            field(2, 99), section(1, typeNamed("Phone")), field(1, 2)});
    print(report);
    EXPECT_EQ(printed().simplified(), "Kim 555-1 555-2 Lunch Lee");

    const auto form = addView(0, {{{.controlType = CONTROL_TYPE_PRINT_CHECKBOX, .rect = row(0)}}});
    // Ties the check box to the phone type. Nobody ticks it, so the second printing leaves the
    // phones out and keeps the linked note.
    form->controls.at(1)->functionOptions.recType = typeNamed("Phone");
    ASSERT_EQ(form->save(), RC_OK);
    ui.when("Print Dialog", [](ZEBFrameWindow& window) {
        Click(window, CMD_PRINT);
        Click(window, CMD_CANCEL);
    });
    ShowPrintWindow(*ZEBItemDef::find(form->defNum.asRecNum()), 0, {{report}});
    EXPECT_EQ(printed().simplified(), "Kim Lunch Lee");
}

TEST_F(ReportLayoutTest, ATextLongerThanAPageLosesNoLineAndMovesDownWhatFollows) {
    const RecType note = typeNamed("Note");
    const QStringList words = numbered("word", 999);
    addRecord(note, {ZEBString("Long"), {}, words.join(' ')});
    // A Windows line end must count as one break and leave no stray character in the output.
    addRecord(note, {ZEBString("Short"), {}, ZEBString("one\r\ntwo")});

    // The text stands on the line above the name, so each name has to come after the last word of
    // its text. Finding all 999 words once and in order shows that no page break drops or repeats
    // a line.
    print(addReport(note, {field(1, 3, CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD), field(0, 1)}));
    EXPECT_GT(printedPages().size(), 2);
    EXPECT_EQ(printed().simplified(), words.join(' ') + " Long one two Short");
}

TEST_F(ReportLayoutTest, ALongAddressIsSetSmallerToStayOnItsLabel) {
    const QStringList lines = numbered("Line", 8);
    addRecord(typeNamed("Note"), {{}, {}, lines.join('\n')});
    const ControlSettings text{
        .controlType = CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, .rect = {0, 0, 264, 96}, .fieldNum = 3};
    print(addReport(typeNamed("Note"), {text}, REPORT_LABELS, {264, 96}));
    // Reads only the first label: 207 points across are the margin of 9 and the width of 198. A
    // line that ran over the lower edge would be missing here.
    EXPECT_EQ(printed({"-x", "0", "-y", "36", "-W", "207", "-H", "72"}).simplified(), lines.join(' '));
}

TEST_F(ReportLayoutTest, RefusesWhatCannotBePrinted) {
    addPerson("Kim");
    // 2000 units are almost 21 inches, and letter paper is 11 inches high.
    const ControlSettings hugeHeader{
        .controlType = CONTROL_TYPE_SECTIONBOX, .rect = {0, 0, 600, 2000}, .listSource = SECTION_PAGE_HEADER};
    for (const RecNum report : {addReport(0, {hugeHeader}), addReport(0, {}, REPORT_LABELS, {0, 0}),
                                addReport(0, {}, REPORT_LABELS, {2000, 96})}) {
        messages.expectMessage("does not fit the paper");
        print(report);
    }
    messages.expectMessage("No report is chosen");
    // A record that exists but is not a report.
    print(mainFolderNum);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ReportLayoutTest, CancellingALongReportLeavesTheFileAsItWas) {
    for (const ZEBString& name : numbered("Kim", 15)) addPerson(name);
    const RecNum report = addReport(typeNamed("Individual"), {field(0, 1)}, REPORT_ENVELOPES);
    // Gives the file known contents, so that a cancelled run which had already opened or emptied
    // it would show.
    ASSERT_EQ(ZEBFile(file).save("before"), RC_OK);

    for (const char* activity : {"Preparing", "Printing"}) {
        // Made anew in each round and destroyed at its end, so no Escape reaches the full report
        // printed after the loop.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (ZEBFrameWindow* progress = ProgressOf(activity)) QTest::keyClick(progress, Qt::Key_Escape);
        });
        user.start(0);
        print(report);
        QByteArray contents;
        ASSERT_EQ(ZEBFile(file).load(contents), RC_OK);
        EXPECT_TRUE(contents == "before") << activity;
    }
    print(report);
    EXPECT_EQ(printedPages().size(), 15);
}

TEST_F(ReportLayoutTest, TheModuleIsLoadedForEachReportAndIsGoneAfterIt) {
    for (const ZEBString& name : numbered("Kim", 15)) addPerson(name);
    const RecNum report = addReport(typeNamed("Individual"), {field(0, 1)}, REPORT_ENVELOPES);
    // The second round shows that the module can be loaded again after it has been unloaded.
    for (int round = 1; round <= 2; ++round) {
        bool loadedMeanwhile = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (ProgressOf("Printing")) loadedMeanwhile = IsModuleLoaded(reportModuleName);
        });
        user.start(0);
        print(report);
        EXPECT_TRUE(loadedMeanwhile) << round;
        EXPECT_FALSE(IsModuleLoaded(reportModuleName)) << round;
        EXPECT_EQ(printedPages().size(), 15) << round;
    }
}

TEST_F(ReportLayoutTest, ALongReportBlocksOnlyItsOwnerAndHoldsPostedCommands) {
    for (const ZEBString& name : numbered("Kim", 15)) addPerson(name);
    const RecNum report = addReport(typeNamed("Individual"), {field(0, 1)}, REPORT_ENVELOPES);
    Bystander bystander;
    Settle();

    bool looked = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (looked || !ProgressOf("Preparing")) return;
        // Set before the click, which handles events and could let the timer enter this step
        // again.
        looked = true;
        EXPECT_TRUE(main->isBlocked());
        EXPECT_FALSE(bystander.isBlocked());
        // Posted before the click but heard after it: the click gets through during the report,
        // while the post waits until the report is over.
        PostCommand(&bystander, CMD_LAST);
        bystander.click();
    });
    user.start(0);
    print(report);
    Settle();
    EXPECT_TRUE(looked);
    EXPECT_FALSE(main->isBlocked());
    EXPECT_THAT(bystander.heard, testing::ElementsAre(ZEBString::number(CMD_FIRST) + " during the report",
                                                      ZEBString::number(CMD_LAST)));
    EXPECT_EQ(printedPages().size(), 15);
}

}  // namespace
