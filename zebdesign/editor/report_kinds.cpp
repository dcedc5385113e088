// The controls of reports: the settings that each has, and what the Add menu offers.
#include "zebdesign/editor/settings.h"
#include "zebitems/model/view/report.h"

namespace {

using Control = AControlDefSubItem;

// An id of 0 is the choice "A field" below; with any other id the control prints that instead, and
// the row for the field is left out.
bool PrintsField(const Control& control) {
    return control.specialControlId == 0;
}
// Page headers and footers are not repeated for records, so they get no row for a type.
bool PrintsRecords(const Control& control) {
    return control.listSource == SECTION_RECORDS;
}

// Each entry ties a control type to its name, its kind of caption, the field types that it accepts
// and its settings. AddControlSettings() runs the settings in the order given here, which is the
// order of the rows.
std::vector<ControlKind> MakeKinds() {
    const std::vector<FieldType> printable{
        FIELD_TYPE_STRING, FIELD_TYPE_NUMBER,   FIELD_TYPE_INT,    FIELD_TYPE_MONEY,     FIELD_TYPE_DATE,
        FIELD_TYPE_TIME,   FIELD_TYPE_DURATION, FIELD_TYPE_RECNUM, FIELD_TYPE_SUBRECNUM, FIELD_TYPE_ARRAY};
    // The field row depends on this choice, so a change has to make all the rows anew.
    const Setting prints = Choice("Prints", &Control::specialControlId,
                                  Choices({{"A field", 0},
                                           {"The record in one line", dataStringControlId},
                                           {"The full name", nameControlId},
                                           {"The mailing address", addressTextControlId},
                                           {"The record's number", recNumControlId},
                                           {"Today's date", curDateControlId},
                                           {"The time", curTimeControlId},
                                           {"The page number", curPageNumberControlId}}),
                                  Affects::others);
    // The test runs whenever the rows are made. It hides the row but leaves the control's field
    // number as it was.
    const Setting field = When(PrintsField, PrintedFieldSetting);
    // Shared by the kinds that can print a text in front of their value.
    const std::vector<Setting> ofField{prints, field, Text("Text before it", &Control::text), FontSetting};

    // Display fields, entry fields and combo boxes go by one name and have the same settings,
    // since on paper they do not differ; the preview also draws them alike. The check box takes
    // only whole number fields, because it can stand for a single bit.
    return {
        {CONTROL_TYPE_TEXT, "Text", Caption::own, printable, {prints, field, FontSetting}},
        {CONTROL_TYPE_DISPLAY_FIELD, "Field", Caption::label, printable, ofField},
        {CONTROL_TYPE_ENTRY_FIELD, "Field", Caption::label, printable, ofField},
        {CONTROL_TYPE_COMBOBOX, "Field", Caption::label, printable, ofField},
        {CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, "Long field", Caption::label, printable, ofField},
        {CONTROL_TYPE_CHECKBOX,
         "Check box",
         Caption::own,
         {FIELD_TYPE_INT},
         {PrintedFieldSetting, BitSetting, FontSetting}},
        {CONTROL_TYPE_GROUPBOX, "Frame or rule"},
        {CONTROL_TYPE_BITMAP, "Picture", Caption::none, {}, {Text("Picture file", &Control::text)}},
        {CONTROL_TYPE_SECTIONBOX,
         "Section",
         Caption::none,
         {},
         {Choice("Printed", &Control::listSource,
                 Choices({{"For each record", SECTION_RECORDS},
                          {"At the top of each page", SECTION_PAGE_HEADER},
                          {"At the foot of each page", SECTION_PAGE_FOOTER}}),
                 Affects::others),
          When(PrintsRecords,
               Choice("Of the type", &Control::sectionDefaultType, UserTypes("<The Report's>"))),
          [](const Editing& editing) {
              // A setting is any function that takes an Editing, so it may add a note and edit
              // nothing.
              editing.pane.addNote(
                  "With a type of its own, a section is printed for each sub-record or linked record of that "
                  "type. What you add while a section is selected goes into it.");
          }}},
    };
}

// Trailing members may be left out, as Fixed Text does. To reach a later member, such as the
// special control id of Today's Date, the ones before it must be filled in, here with 0.
std::vector<Offer> MakeOffers() {
    // This zero and the one of rule go into different places of an offer, and are named so that
    // they are not mixed up.
    constexpr int full = 0;
    constexpr int narrow = 120;
    constexpr int square = 48;
    constexpr int rule = 0;
    // This type is not among the printable ones above, so it can mark an offer that brings no
    // field.
    constexpr FieldType none = FIELD_TYPE_HEADER;
    const ZEBString sections = "Section";

    return {
        {{}, "Field", CONTROL_TYPE_DISPLAY_FIELD, "Field", FIELD_TYPE_STRING},
        {{}, "Long Field", CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, "Field", FIELD_TYPE_STRING},
        {{}, "Check Box", CONTROL_TYPE_CHECKBOX, "Field", FIELD_TYPE_INT},
        {{},
         "Mailing Address",
         CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD,
         {},
         none,
         full,
         3,
         0,
         addressTextControlId},
        {{}, "Fixed Text", CONTROL_TYPE_TEXT, "Your text"},
        {{}, "Today's Date", CONTROL_TYPE_TEXT, {}, none, narrow, 1, 0, curDateControlId},
        {{}, "Page Number", CONTROL_TYPE_TEXT, "Page ", none, narrow, 1, 0, curPageNumberControlId},
        {{}, "Rule", CONTROL_TYPE_GROUPBOX, "Rule", none, full, rule},
        {{}, "Frame", CONTROL_TYPE_GROUPBOX, "Frame", none, full, 3},
        {{}, "Picture", CONTROL_TYPE_BITMAP, {}, none, square, 2},
        {sections, "Page Header", CONTROL_TYPE_SECTIONBOX, "Page header", none, full, 1, SECTION_PAGE_HEADER},
        {sections, "Records or Sub-Records", CONTROL_TYPE_SECTIONBOX, "Records", none, full, 1,
         SECTION_RECORDS},
        {sections, "Page Footer", CONTROL_TYPE_SECTIONBOX, "Page footer", none, full, 1, SECTION_PAGE_FOOTER},
    };
}

}  // namespace

// The table is made on the first call and kept until the program ends, so the span stays valid for
// its callers.
std::span<const ControlKind> ReportKinds() {
    static const std::vector<ControlKind> kinds = MakeKinds();
    return kinds;
}

// Kept in the same way as the kinds, so a caller may hold on to the span.
std::span<const Offer> ReportOffers() {
    static const std::vector<Offer> offers = MakeOffers();
    return offers;
}
