/*
 * Turns one section and one record into a band of marks: text lines, pictures and frames at their
 * final places. A SectionLayout serves for a single section. It takes the controls in their order
 * from the top down and notes in growths_ how far an overfull paragraph pushes down what lies
 * under it; later controls, then the frames and the band's height, read their shift from there.
 * With Overflow::shrink nothing is noted, so everything stays where it was drawn.
 */
#include "zebreport/section_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <limits>

#include "zebitems/ui/form/control_options.h"
#include "zebprog/ui/pictures.h"

namespace {

constexpr int smallestFontSize = 5 * dotsPerPoint;
constexpr int fontSizeStep = dotsPerPoint / 2;
/// A frame lower than this is a rule.
constexpr double ruleHeight = 3.5 * dotsPerInch / 96;
/// Controls that were drawn edge to edge may overlap by this much once they have been scaled.
constexpr double slack = 2 * dotsPerPoint;

QStringList WrappedLines(ZEBString text, const QFont& font, double width) {
    // QTextLayout breaks a line at a LineSeparator, not at a plain newline.
    text.remove('\r').replace('\t', ' ').replace('\n', QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the text is
        // read and the next line is created.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

class SectionLayout {
public:
    SectionLayout(const ZEBRec& rec, const PageFacts& facts, Overflow overflow)
        : rec_(rec), facts_(facts), overflow_(overflow) {}

    Band layOut(const ReportSection& section) {
        for (const ReportControl& control : section.controls) add(control);
        // A frame must know how far everything inside it has grown.
        for (const ReportControl& control : section.controls) {
            if (control.def->controlType == CONTROL_TYPE_GROUPBOX) addFrame(control.rect);
        }
        // The largest double lies below every edge, so this adds the largest shift of all.
        band_.height = section.height + shiftAt(std::numeric_limits<double>::max());
        return std::move(band_);
    }

private:
    /// What was drawn below `edge` lies `shift` lower.
    struct Growth {
        double edge;
        double shift;
    };

    // Takes the largest shift, not the sum, because each one already includes the shift of its own
    // paragraph. If one grows by 30 and another under it by 20, the second notes 50. If the two
    // stand side by side, what follows moves by 30 only.
    double shiftAt(double y) const {
        double shift = 0;
        for (const Growth& growth : growths_) {
            if (growth.edge - slack <= y) shift = std::max(shift, growth.shift);
        }
        return shift;
    }

    QRectF shifted(const QRectF& drawn) const { return drawn.translated(0, shiftAt(drawn.top())); }

    void add(const ReportControl& control) {
        const AControlDefSubItem& def = *control.def;
        switch (def.controlType) {
            case CONTROL_TYPE_TEXT:
            case CONTROL_TYPE_DISPLAY_FIELD:
            case CONTROL_TYPE_ENTRY_FIELD:
            case CONTROL_TYPE_COMBOBOX:
            case CONTROL_TYPE_DEFINEABLE_COMBOBOX:
                // The address can have several lines, whatever type its control has.
                if (def.specialControlId == addressTextControlId) return addParagraph(control);
                return addLine(shifted(control.rect), ControlText(def, rec_, facts_), control.font);
            case CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD: return addParagraph(control);
            case CONTROL_TYPE_CHECKBOX: return addCheckBox(control);
            case CONTROL_TYPE_BITMAP:
                band_.marks.emplace_back(shifted(control.rect), LoadBitmapFile(def.text));
                return;
            default: return;
        }
    }

    void addLine(const QRectF& rect, ZEBString text, const QFont& font) {
        text.remove('\r').replace('\t', ' ').replace('\n', ", ");
        if (text.isEmpty()) return;
        band_.marks.emplace_back(
            rect, Mark::Line{QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()), font});
    }

    void addParagraph(const ReportControl& control) {
        const ZEBString text = ControlText(*control.def, rec_, facts_).trimmed();
        const QRectF rect = shifted(control.rect);
        QFont font = control.font;
        QStringList lines = WrappedLines(text, font, rect.width());
        const auto lineHeight = [&] { return QFontMetricsF(font).lineSpacing(); };
        const auto excess = [&] { return lines.size() * lineHeight() - rect.height(); };

        if (overflow_ == Overflow::shrink) {
            // A smaller font also changes where lines break, so the text is wrapped anew at each
            // step. If it is still too high at the smallest size, lines go from the end, but one
            // stays even if it does not fit.
            while (excess() > 0 && font.pixelSize() > smallestFontSize) {
                font.setPixelSize(font.pixelSize() - fontSizeStep);
                lines = WrappedLines(text, font, rect.width());
            }
            while (excess() > 0 && lines.size() > 1) lines.removeLast();
        } else if (excess() > 0) {
            // Five lines of 40 in a control 150 high add 50 to the shift that the control has
            // itself. The edge is the drawn one, as shiftAt() compares drawn positions.
            growths_.push_back({control.rect.bottom(), shiftAt(control.rect.top()) + excess()});
        }

        QRectF lineRect(rect.topLeft(), QSizeF(rect.width(), lineHeight()));
        for (const ZEBString& line : lines) {
            // A blank line leaves no mark but still takes its height.
            if (!line.isEmpty()) band_.marks.emplace_back(lineRect, Mark::Line{line, font});
            lineRect.translate(0, lineRect.height());
        }
    }

    void addCheckBox(const ReportControl& control) {
        const AControlDefSubItem& def = *control.def;
        const auto* value = rec_.findField<ZEBInt>(def.fieldNum);
        // With a linkedType the field is a set of bits: a value of 6 is set for 2 but not for 1. A
        // record without the field counts as not set, which an inverted box shows as checked.
        const bool isSet = value && (def.linkedType != 0 ? *value & def.linkedType : *value != 0);
        const bool isInverted = def.listSource & CHECK_BOX_INVERTED;

        const QRectF rect = shifted(control.rect);
        const double side = QFontMetricsF(control.font).capHeight();
        band_.marks.emplace_back(QRectF(rect.left(), rect.center().y() - side / 2, side, side),
                                 Mark::Frame{isSet != isInverted});
        // The label starts half a box width to the right of the box and is cut to the width that
        // remains.
        addLine(rect.adjusted(1.5 * side, 0, 0, 0), def.text, control.font);
    }

    void addFrame(const QRectF& drawn) {
        QRectF rect = shifted(drawn);
        // Top and bottom are shifted separately, so a frame stretches around a paragraph that grew
        // inside it. A rule gets no height and stays a single line.
        rect.setBottom(drawn.height() < ruleHeight ? rect.top() : drawn.bottom() + shiftAt(drawn.bottom()));
        band_.marks.emplace_back(rect, Mark::Frame{});
    }

    const ZEBRec& rec_;
    const PageFacts& facts_;
    Overflow overflow_;
    Band band_;
    std::vector<Growth> growths_;
};

}  // namespace

Band LayOutSection(const ReportSection& section, const ZEBRec& rec, const PageFacts& facts,
                   Overflow overflow) {
    return SectionLayout(rec, facts, overflow).layOut(section);
}
