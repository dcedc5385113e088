// The settings of the form or report as a whole.
#include <QComboBox>

#include "zebdesign/editor/form_layout.h"
#include "zebdesign/editor/settings.h"
#include "zebitems/model/function/icon_files.h"
#include "zebitems/model/view/report.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/pictures.h"

namespace {

// At 96 pixels to the inch.
constexpr QSize usualLabelSize(264, 96);
// That is 9.5 by 4.125 inches; the label above is 2.75 by 1 inch.
constexpr QSize usualEnvelopeSize(912, 396);
constexpr int smallestSide = 8;

// Entry and file share one index throughout, so the combo box must be filled in the order of the
// list.
void AddIconChoice(SettingsPane& pane, AItemViewItem& view) {
    QStringList files{ZEBString()};
    // Takes every number from the first constant to the last, both included.
    for (int number = ContactsIconNum; number <= PhoneMsgIconNum; ++number)
        files << IconFileName({}, anyType, number);
    // Keeps a file that is not among the built-in ones, and lets indexOf() below find it.
    if (!files.contains(view.iconFile)) files << view.iconFile;

    auto* icons = new QComboBox;
    for (const ZEBString& file : files) {
        const ZEBString name = file.isEmpty() ? "<Standard>" : file.section('.', 0, 0);
        // The standard entry stores an empty name, but shows the picture of icon number 0. Other
        // entries are named by the part before the first dot, so "mail.png" would read "mail".
        icons->addItem(LoadIconFile(file.isEmpty() ? IconFileName({}, anyType, 0) : file), name);
    }
    icons->setCurrentIndex(static_cast<int>(files.indexOf(view.iconFile)));
    // Connected after the current index is set, so filling the box does not count as a change. The
    // list is copied, because the local one is gone when the user chooses.
    QObject::connect(icons, &QComboBox::currentIndexChanged, &pane, [&pane, &view, files](int index) {
        view.iconFile = files.value(index);
        pane.noteChange();
    });
    pane.addRow("Icon", icons);
}

void AddFormRows(SettingsPane& pane, Design& design) {
    // The type can be chosen only until the design is stored; after that it is merely named.
    if (design.isStored()) {
        pane.addNote("It shows records of the type " + ZEBFunctionOptions::getTypeName(design.type()) + ".");
    } else {
        // Whether the rows below appear depends on the design, so they are made anew after a new
        // type is chosen.
        pane.addChoice(
            "Record type", UserTypes("<New Type>"), static_cast<int>(design.type()),
            [&design](int type) { design.setType(type); }, Affects::others);
    }
    // The icon and the line in lists are offered only where this design defines the type.
    if (!design.definesType()) return;
    AddIconChoice(pane, design.view());
    NamedValues summaries = DataStringEntries();
    summaries.insert(summaries.begin(), {"<Standard>", 0});
    pane.addChoice("Line in lists", Choices(summaries), design.dataStringId(),
                   [&design](int id) { design.setDataStringId(id); });
}

void AddReportRows(SettingsPane& pane, Design& design, AReportItem& report) {
    // Reports may also use the program's own types, which the choice for forms leaves out.
    pane.addChoice("Record type", Types("<Any Type>"), static_cast<int>(design.type()),
                   [&design](int type) { design.setType(type); });
    const auto setLayout = [&report](int layout) {
        report.extra = layout;
        // Only a report without controls gets a new size, so a finished layout is not disturbed.
        // Choosing Labels for an empty one makes it 264 by 96, and the size rows are then made
        // anew to show that.
        if (report.controls.isEmpty() && layout != REPORT_LISTING)
            ResizeForm(report, layout == REPORT_LABELS ? usualLabelSize : usualEnvelopeSize);
    };
    pane.addChoice(
        "Layout",
        Choices({{"Listing", REPORT_LISTING}, {"Labels", REPORT_LABELS}, {"Envelopes", REPORT_ENVELOPES}}),
        report.extra, setLayout, Affects::others);
}

}  // namespace

void AddViewSettings(SettingsPane& pane, Design& design) {
    AItemViewItem& view = design.view();
    // Null for a form, which decides the headings and the rows below.
    auto* report = dynamic_cast<AReportItem*>(&view);
    pane.addHeading(report ? "Report" : "Form");
    pane.addText("Name", view.name, [&view](const ZEBString& name) { view.name = name; });
    if (report) {
        AddReportRows(pane, design, *report);
    } else {
        AddFormRows(pane, design);
    }

    pane.addHeading(report ? "Size, at 96 pixels to the inch" : "Size, in pixels");
    // The view cannot be made smaller than what it contains, nor a side shorter than 8: contents
    // of 300 by 5 give a least size of 300 by 8.
    const QSize least = ContentSize(view).expandedTo({smallestSide, smallestSide});
    pane.addNumber(
        "Width", view.width,
        [&view](int width) {
            // The other side is read when the change happens, so an earlier change to it is kept.
            ResizeForm(view, {width, view.height});
        },
        least.width());
    pane.addNumber(
        "Height", view.height,
        [&view](int height) {
            ResizeForm(view, {view.width, height});
        },
        least.height());

    if (!view.controls.isEmpty()) return;
    pane.addHeading("To begin");
    pane.addNote(
        report ? "Name the report and choose the type of its records. Then press Add for each field to print."
               : "Enter a name, such as Recipe. Then press Add for each thing that a record is to hold.");
}
