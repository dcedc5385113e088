#pragma once

#include <QFont>
#include <QRectF>

#include <vector>

#include "zebitems/model/view/report.h"
#include "zebitems/model/view/view_item.h"

/// A control of a report, measured in dots from its section's top and the report's left edge.
struct ReportControl {
    const AControlDefSubItem* def;
    QRectF rect;
    QFont font;
};

struct ReportSection {
    SectionKind kind = SECTION_RECORDS;
    /// The type of the sub-records or linked records that it repeats for; 0 for the record itself.
    RecType repeatsFor = 0;
    double top = 0;
    double height = 0;
    /// From the top down.
    std::vector<ReportControl> controls;
};

/// What a cleared print check box takes out of a report; see docs/reports.md.
struct Omission {
    RecType type = 0;
    FieldNum field = 0;
    int specialControlId = 0;
};

/// A stored report as it is printed. It points into the report, which must outlive it.
struct ReportDesign {
    ReportDesign(const AReportItem& report, const std::vector<Omission>& omissions);

    ReportLayout layout;
    QSizeF size;
    /// From the top down. Labels and envelopes have one, which is the whole report.
    std::vector<ReportSection> sections;
};
