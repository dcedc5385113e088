/*
 * Turns records into pages in one of two ways. Listings run records down the page between a header
 * and a footer and split those that are too tall; labels and envelopes put one record into each
 * cell of a grid, an envelope being a grid of one cell. MakePaginator chooses by the design's
 * layout and refuses what does not fit before any page exists. The paginators keep references to
 * the design and the document, so both must outlive them.
 */
#include "zebreport/paginator.h"

#include <algorithm>

#include "zebprog/core/messages.h"
#include "zebreport/section_layout.h"

namespace {

constexpr double listingMargin = dotsPerInch / 2.0;
/// A label sheet has a strip without labels at its top and bottom, by which the printer feeds it.
constexpr double labelSheetMargin = dotsPerInch / 4.0;
/// No label or envelope is smaller, and no page has less room for records.
constexpr double leastRoom = dotsPerInch / 8.0;

class ListingPaginator : public Paginator {
public:
    // A design that is too wide is shrunk through the document's scale, while layout goes on in
    // the design's own dots. With 7.5 inches between the margins and a design of 10, the scale is
    // 0.75; the margin is divided by it, so that it still prints as half an inch.
    ListingPaginator(const ReportDesign& design, Document& document) : design_(design), document_(document) {
        const double width = document.paperSize().width() - 2 * listingMargin;
        document.scale = width / std::max(width, design.size.width());
        margin_ = listingMargin / document.scale;
        top_ = margin_ + heightOf(SECTION_PAGE_HEADER);
        bottom_ = document.paperSize().height() / document.scale - margin_ - heightOf(SECTION_PAGE_FOOTER);
    }

    // Must hold before records are added: `add` relies on a fresh page having room to make
    // progress.
    bool fits() const { return bottom_ - top_ >= leastRoom; }

    void add(const ZEBItem& rec) override {
        Band band = layOutRecord(rec);
        // A record that shows nothing neither starts a page nor takes up height.
        if (band.marks.empty()) return;
        // A record that does not fit in what is left moves to a new page whole, and is split there
        // only if it is taller than a page.
        if (document_.pages.empty() || y_ + band.height > bottom_) {
            startPage(rec);
            // The record may show the page's number.
            band = layOutRecord(rec);
        }
        // Each round places what fits and leaves the rest in `band`; further pages are headed by
        // the same record.
        for (;;) {
            Band part = band.takeTop(bottom_ - y_);
            const double height = part.height;
            document_.pages.back().place(std::move(part), {margin_, y_});
            y_ += height;
            if (band.marks.empty()) return;
            startPage(rec);
        }
    }

private:
    double heightOf(SectionKind kind) const {
        double height = 0;
        for (const ReportSection& section : design_.sections)
            height += section.kind == kind ? section.height : 0;
        return height;
    }

    // Adds a page with its header and footer, both filled from the record that begins it. The page
    // is added before it is counted, so the first has number 1.
    void startPage(const ZEBItem& firstRec) {
        Band& page = document_.pages.emplace_back();
        facts_.pageNumber = static_cast<int>(document_.pages.size());
        for (const auto& [kind, y] :
             {std::pair(SECTION_PAGE_HEADER, margin_), {SECTION_PAGE_FOOTER, bottom_}}) {
            Band band;
            for (const ReportSection& section : design_.sections) {
                if (section.kind == kind)
                    band.append(LayOutSection(section, firstRec, facts_, Overflow::shrink));
            }
            page.place(std::move(band), {margin_, y});
        }
        y_ = top_;
    }

    // Lays out the record sections in the design's order, one below the other, with the page
    // number as it stands now.
    Band layOutRecord(const ZEBItem& rec) const {
        Band band;
        for (const ReportSection& section : design_.sections) {
            if (section.kind != SECTION_RECORDS) continue;
            const auto show = [&](const ZEBRec& shown) {
                band.append(LayOutSection(section, shown, facts_, Overflow::grow));
            };
            // 0 shows the record itself once. Another value is tried as the record's own array,
            // giving one copy for each entry, and failing that as the type of linked records.
            if (section.repeatsFor == 0) {
                show(rec);
            } else if (const ZEBRecArray* array = rec.findRecArray(section.repeatsFor)) {
                for (const ZEBSubRec& subRec : *array) show(subRec);
            } else {
                for (const ZEBLinkSubItem& link : rec.linkList) {
                    // The fetch can come back empty, and such a link is skipped.
                    const auto linked = FetchItem(link.linkedRecNum.asRecNum());
                    if (linked && linked->recType() == section.repeatsFor) show(*linked);
                }
            }
        }
        return band;
    }

    const ReportDesign& design_;
    Document& document_;
    PageFacts facts_;
    double margin_;
    /// Records go between these two.
    double top_;
    double bottom_;
    double y_ = 0;
};

/// Puts each record into the next cell of a grid that is centred on the page.
class GridPaginator : public Paginator {
public:
    GridPaginator(const ReportDesign& design, Document& document, QSize grid, int firstCell)
        : design_(design), document_(document), grid_(grid), cell_(firstCell) {}

    void add(const ZEBItem& rec) override {
        // Cell 0 begins a new sheet. The first sheet may begin at a later cell, hence the separate
        // test for no pages.
        if (document_.pages.empty() || cell_ == 0) document_.pages.emplace_back();
        facts_.pageNumber = static_cast<int>(document_.pages.size());

        const QSizeF paper = document_.paperSize();
        const int column = cell_ % grid_.width();
        const int row = cell_ / grid_.width();
        // Offsets are counted from the paper's middle. In a grid of 3 columns, column 0 starts 1.5
        // label widths to the left of it and column 2 half a width to the right.
        const QPointF corner(paper.width() / 2 + (column - grid_.width() / 2.0) * design_.size.width(),
                             paper.height() / 2 + (row - grid_.height() / 2.0) * design_.size.height());
        document_.pages.back().place(LayOutSection(design_.sections.front(), rec, facts_, Overflow::shrink),
                                     corner);
        // After the last cell this returns to 0, which makes the next record open a sheet.
        cell_ = (cell_ + 1) % (grid_.width() * grid_.height());
    }

private:
    const ReportDesign& design_;
    Document& document_;
    PageFacts facts_;
    QSize grid_;
    int cell_;
};

std::unique_ptr<Paginator> Refuse(const ZEBString& reason) {
    ZEBMsg::userMsg(reason);
    return nullptr;
}

std::unique_ptr<Paginator> RefusePaper(const Document& document) {
    return Refuse("The report '" + document.title +
                  "' does not fit the paper.  Change its size or the job properties.");
}

std::unique_ptr<Paginator> MakeLabelPaginator(const ReportDesign& design, Document& document, QPoint first) {
    // Scaling a design to the screen may have made it a little larger than the labels that it was drawn for.
    constexpr double tolerance = 1.01;
    // On paper 8.5 inches wide, three labels of 2.85 inches still count as fitting: 8.585 / 2.85
    // is just over 3.
    const QSizeF room = (document.paperSize() - QSizeF(0, 2 * labelSheetMargin)) * tolerance;
    const QSize grid(static_cast<int>(room.width() / design.size.width()),
                     static_cast<int>(room.height() / design.size.height()));
    // The grid is empty when not even one label fits across or down.
    if (grid.isEmpty()) return RefusePaper(document);
    if (!QRect({1, 1}, grid).contains(first)) {
        return Refuse(ZEBString("A sheet has %1 labels across and %2 down.  Choose one of them to start at.")
                          .arg(grid.width())
                          .arg(grid.height()));
    }
    // Turns a column and row counted from 1 into a cell counted from 0, row by row. In a grid 3
    // across, column 2 of row 3 is cell 2 * 3 + 2 - 1 = 7.
    return std::make_unique<GridPaginator>(design, document, grid,
                                           (first.y() - 1) * grid.width() + first.x() - 1);
}

/// Paper sizes are known by their upright shape.
QPageLayout EnvelopePaper(QSizeF size) {
    // A wide envelope is turned upright for the page size and gets its width back through the
    // landscape orientation.
    const bool isWide = size.width() > size.height();
    return {QPageSize((isWide ? size.transposed() : size) / dotsPerPoint, QPageSize::Point),
            isWide ? QPageLayout::Landscape : QPageLayout::Portrait,
            {}};
}

}  // namespace

std::unique_ptr<Paginator> MakePaginator(const ReportDesign& design, Document& document, QPoint firstLabel) {
    if (design.layout == REPORT_LISTING) {
        auto listing = std::make_unique<ListingPaginator>(design, document);
        if (listing->fits()) return listing;
        return RefusePaper(document);
    }
    // Must come before the label grid is worked out, which divides by these sizes.
    if (design.size.width() < leastRoom || design.size.height() < leastRoom) return RefusePaper(document);
    if (design.layout == REPORT_LABELS) return MakeLabelPaginator(design, document, firstLabel);

    // The paper is replaced before any record is added, since the grid is centred on the
    // document's paper.
    document.paper = EnvelopePaper(design.size);
    return std::make_unique<GridPaginator>(design, document, QSize(1, 1), 0);
}
