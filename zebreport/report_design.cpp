/*
 * Turns a stored report into sections of controls measured in dots. The constructor makes a
 * section for each section box of a listing, puts each other control that is not omitted into the
 * first box around its centre, or else into one last section, and then removes the omitted
 * sections. Sorting and the move to section coordinates come at the end, because boxes and
 * controls can be compared only while both are measured from the top of the report.
 */
#include "zebreport/report_design.h"

#include <algorithm>

#include "zebreport/pages.h"

namespace {

constexpr int defaultPointSize = 10;
constexpr int largestPointSize = 200;

/// Stored units are the pixels of a font of 6 by 16. Paper is measured as a screen of 96 pixels to the inch
/// on which that font is 8 by 15.
double Dots(int pixels, Axis axis) {
    constexpr int precision = 10'000;
    const double unitsPerPixel = double(precision) / ZEBSystemInfo::scaleValue(precision, axis);
    // Where scaleValue() changes nothing, 72 pixels across become 72 * 8 / 6 = 96, which is one
    // inch, and 16 pixels down become 15.
    return pixels * unitsPerPixel * (axis == Axis::horizontal ? 8.0 / 6 : 15.0 / 16) * dotsPerInch / 96;
}

QRectF PaperRect(const AReportItem& report, const AControlDefSubItem& def) {
    // Stored positions count up from the bottom edge. In a report 100 high, a control at y 20 that
    // is 10 high starts at 80 with a height of -10, which normalized() turns into 70 to 80.
    const QRectF rect(Dots(def.x, Axis::horizontal),
                      Dots(report.height, Axis::vertical) - Dots(def.y, Axis::vertical),
                      Dots(def.width, Axis::horizontal), -Dots(def.height, Axis::vertical));
    return rect.normalized();
}

QFont PaperFont(const AControlDefSubItem& def) {
    QFont font(def.fontName.isEmpty() ? ZEBSystemInfo::defaultFont().family() : def.fontName);
    const bool hasSize = def.pointSize > 0 && def.pointSize <= largestPointSize;
    font.setPixelSize(qRound((hasSize ? def.pointSize.value() : defaultPointSize) * dotsPerPoint));
    // Text must be as wide on paper and in the preview as it was measured.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool IsOmitted(const AControlDefSubItem& def, RecType sectionType, const std::vector<Omission>& omissions) {
    return std::ranges::any_of(omissions, [&](const Omission& omission) {
        // A special control is matched by its id alone; type and field do not count then.
        if (omission.specialControlId != 0) return def.specialControlId == omission.specialControlId;
        const bool isOfType =
            omission.type == sectionType || omission.type == anyType || sectionType == anyType;
        return omission.field != 0 && def.fieldNum == omission.field && isOfType;
    });
}

bool IsOmitted(const ReportSection& section, const std::vector<Omission>& omissions) {
    return section.repeatsFor != 0 && std::ranges::any_of(omissions, [&](const Omission& omission) {
               return omission.specialControlId == 0 && omission.field == 0 &&
                      omission.type == section.repeatsFor;
           });
}

ReportSection SectionOf(const AReportItem& report, const AControlDefSubItem& box, const QRectF& rect) {
    const bool isPagePart = box.listSource == SECTION_PAGE_HEADER || box.listSource == SECTION_PAGE_FOOTER;
    if (isPagePart) return {static_cast<SectionKind>(box.listSource.value()), 0, rect.top(), rect.height()};
    // A box for the report's own type gets 0, so no omission can take out its section as a whole.
    const RecType type = box.sectionDefaultType == report.options ? 0 : box.sectionDefaultType.asRecNum();
    return {SECTION_RECORDS, type, rect.top(), rect.height()};
}

// Without controls the bounds stay empty, and both top and height become 0.
void FitToControls(ReportSection& section) {
    QRectF bounds;
    for (const ReportControl& control : section.controls) bounds |= control.rect;
    section.top = bounds.top();
    section.height = bounds.height();
}

}  // namespace

ReportDesign::ReportDesign(const AReportItem& report, const std::vector<Omission>& omissions)
    : layout(report.extra == REPORT_LABELS || report.extra == REPORT_ENVELOPES
                 ? static_cast<ReportLayout>(report.extra.value())
                 : REPORT_LISTING),
      size(Dots(report.width, Axis::horizontal), Dots(report.height, Axis::vertical)) {
    std::vector<QRectF> boxes;
    for (const AControlDefSubItem& def : report.controls) {
        if (def.controlType != CONTROL_TYPE_SECTIONBOX || layout != REPORT_LISTING) continue;
        boxes.push_back(PaperRect(report, def));
        sections.push_back(SectionOf(report, def, boxes.back()));
    }
    // After the boxes comes the section of the controls that lie in none.
    sections.push_back({.height = size.height()});

    for (const AControlDefSubItem& def : report.controls) {
        if (def.controlType == CONTROL_TYPE_SECTIONBOX) continue;
        const QRectF rect = PaperRect(report, def);
        const auto box =
            std::ranges::find_if(boxes, [&](const QRectF& each) { return each.contains(rect.center()); });
        // For a control in no box the index is boxes.size(), which is the section added last. This
        // needs boxes and sections in the same order, so nothing may be erased or sorted before
        // the loop ends.
        ReportSection& section = sections[box - boxes.begin()];
        const RecType type = section.repeatsFor ? section.repeatsFor : report.options.asRecNum();
        if (!IsOmitted(def, type, omissions)) section.controls.push_back({&def, rect, PaperFont(def)});
    }
    // Labels and envelopes keep the full height, blank edges included.
    if (layout == REPORT_LISTING) FitToControls(sections.back());

    std::erase_if(sections, [&](const ReportSection& section) { return IsOmitted(section, omissions); });
    // The fitted section has a new top by now, so sorting has to wait for FitToControls().
    std::ranges::stable_sort(sections, {}, &ReportSection::top);
    for (ReportSection& section : sections) {
        for (ReportControl& control : section.controls) control.rect.translate(0, -section.top);
        std::ranges::stable_sort(section.controls, {},
                                 [](const ReportControl& each) { return each.rect.top(); });
    }
}
