#pragma once

#include <cstdint>

// What the values of a stored report (AReportItem) mean; docs/reports.md has the whole picture.
//
// `options` is the type of the records that it prints, or 0 for any. Its controls print as follows, each in
// its own font (fontName, pointSize); other control types print nothing.
//
//   Text Field, Display Field,   `text`, then the value, on one line that is cut at the control's width
//   Entry Field, ComboBox
//   Multi Line Edit              the same, wrapped; in a listing it grows and moves down what lies under it
//   CheckBox                     a box, ticked by the bits `linkedType` (or any) of the field, then `text`
//   GroupBox                     a frame; one that is less than 4 pixels high is a rule
//   Bitmap                       the picture file that `text` names
//   Section box                  nothing itself: see SectionKind
//
// The value is what the special control id names, else field or pseudo-field `fieldNum` of the section's
// record:
//
//   curDateControlId, curTimeControlId, curPageNumberControlId
//   dataStringControlId          the record's one-line text
//   nameControlId                the person's full name, or else the business's name
//   recNumControlId              the record's number
//   addressTextControlId         the mailing address, on several lines

/// How records are put on paper. Stored in the report's `extra`.
enum ReportLayout : std::int32_t {
    /// One record under the other, with page headers and footers.
    REPORT_LISTING = 0,
    /// The report's size is one label; a sheet holds as many as fit.
    REPORT_LABELS = 1,
    /// The report's size is the paper's, and each record takes a page.
    REPORT_ENVELOPES = 2,
};

/// When a section box prints the controls whose centres lie in it. Stored in its `listSource`.
enum SectionKind : std::int32_t {
    /// With `sectionDefaultType` 0 or the report's type, once for each record. With another type, once for
    /// each of the record's sub-records of that type or, when it has no such list, each linked record.
    SECTION_RECORDS = 0,
    SECTION_PAGE_HEADER = 1,
    SECTION_PAGE_FOOTER = 2,
};
