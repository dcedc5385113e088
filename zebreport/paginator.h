#pragma once

#include <QPoint>

#include <memory>

#include "zebreport/pages.h"
#include "zebreport/report_design.h"

/// Fills a document's pages with records, one after the other.
class Paginator {
public:
    virtual ~Paginator() = default;

    virtual void add(const ZEBItem& rec) = 0;
};

/// The paginator of the design's layout, for an empty document that has the printer's paper; envelopes change
/// that. Labels begin at `firstLabel`, a column and a row counted from 1. Null, after a message, when the
/// design or that label does not fit the paper.
std::unique_ptr<Paginator> MakePaginator(const ReportDesign& design, Document& document, QPoint firstLabel);
