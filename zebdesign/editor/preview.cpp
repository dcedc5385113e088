/*
 * Draws a design into a pixmap once and then paints only that pixmap, so the widget holds no
 * working controls. A report is drawn here control by control, with placeholders for its values,
 * while a form is really built from a copy with idle controls and then grabbed. The picture lies
 * at 0,0 and the widget takes its size, so the highlighted rectangle and the clicked points share
 * the form's own coordinates.
 */
#include "zebdesign/editor/preview.h"

#include <QMouseEvent>
#include <QPainter>

#include "zebdesign/editor/form_layout.h"
#include "zebitems/model/item/system_info.h"
#include "zebitems/ui/form/control_options.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/pictures.h"
#include "zebprog/ui/view_window.h"

namespace {

using Control = AControlDefSubItem;

// Each side is cut at this length on its own, without scaling: a view of 5000 by 300 gives a
// picture of 4000 by 300.
constexpr QSize largestPicture(4000, 4000);
constexpr int highlightWidth = 2;

/// Swaps a control that would load records, or ask for printers, for one that looks the same.
void MakeIdle(Control& control) {
    switch (control.controlType.value()) {
        case CONTROL_TYPE_DEFINEABLE_COMBOBOX:
            // The flag is part of listSource, so it has to be read before listSource is replaced
            // below.
            control.controlType = control.listSource & ITEM_COMBO_NO_ADD_BUTTON
                                      ? CONTROL_TYPE_COMBOBOX
                                      : CONTROL_TYPE_SUBITEM_COMBOBOX;
            control.listSource = LIST_SOURCE_VALUES;
            break;
        case CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX:
            control.controlType = CONTROL_TYPE_COMBOBOX;
            control.listSource = LIST_SOURCE_VALUES;
            break;
        case CONTROL_TYPE_COMBOBOX: control.listSource = LIST_SOURCE_VALUES_WITH_DEFAULT; break;
        case CONTROL_TYPE_SUBITEMLIST: control.values.clear(); break;
        default: break;
    }
}

QPixmap FormPicture(const AItemViewItem& view) {
    // A copy, because building a select list gives it default columns.
    auto copy = RecCast<AItemViewItem>(view.copyRec());
    for (Control& control : copy->controls) MakeIdle(control);

    // A control may complain that its form has no record, and no form before it.
    const MuteMessages mute;
    // Declared before the form, and so destroyed after it. The muting, declared first, lasts until
    // both are gone.
    QWidget unseen;
    AGeneralItemView form(view.recDef()->module(), std::move(copy), nullptr);
    return form.createPreview(&unseen)->grab({QPoint(), largestPicture.boundedTo({view.width, view.height})});
}

/// What stands in for the value that the control prints.
ZEBString Placeholder(const Design& design, const Control& control) {
    if (control.specialControlId == curPageNumberControlId) return "1";
    for (const auto& [name, id] : SpecialControlIdEntries()) {
        if (id == control.specialControlId) return "<" + name + ">";
    }
    // A control without a field shows its text alone.
    if (control.fieldNum == 0) return {};
    const RecType type = design.typeAt(control);
    // Without a known type the field has no name to look up, and "<Field>" is shown.
    return "<" +
           (type == anyType ? "Field" : ZEBFunctionOptions::fieldNameGivenRecType(type, control.fieldNum)) +
           ">";
}

void PaintReportControl(QPainter& painter, const Design& design, const Control& control) {
    const QRect rect = RectFromTop(design.view(), control);
    QFont font = ZEBSystemInfo::defaultFont();
    if (!control.fontName.isEmpty()) font.setFamily(control.fontName);
    if (control.pointSize > 0) font.setPointSize(control.pointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);

    switch (control.controlType.value()) {
        case CONTROL_TYPE_SECTIONBOX:
            painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            // A one-pixel outline covers one pixel more than its rectangle each way, so the
            // rectangle is made smaller to stay inside the control.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
            painter.drawText(rect.adjusted(0, 0, -controlGap, 0), Qt::AlignRight, design.title(control));
            break;
        case CONTROL_TYPE_GROUPBOX: painter.drawRect(rect.adjusted(0, 0, -1, -1)); break;
        case CONTROL_TYPE_BITMAP: LoadIconFile(control.text).paint(&painter, rect); break;
        case CONTROL_TYPE_CHECKBOX: painter.drawText(rect, Qt::AlignLeft, "☐ " + control.text); break;
        // The two are joined without a gap: the text "Page " on a page number control gives "Page
        // 1".
        default: painter.drawText(rect, Qt::AlignLeft, control.text + Placeholder(design, control));
    }
}

QPixmap ReportPicture(const Design& design) {
    QPixmap picture(largestPicture.boundedTo({design.view().width, design.view().height}));
    // A new pixmap has undefined contents until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const Control& control : design.view().controls) PaintReportControl(painter, design, control);
    return picture;
}

}  // namespace

void Preview::showDesign(const Design& design) {
    const AItemViewItem& view = design.view();
    const bool hasSize = view.width > 0 && view.height > 0;
    picture_ = !hasSize ? QPixmap() : view.isReport() ? ReportPicture(design) : FormPicture(view);
    // On a screen with a scale of 2, a grabbed form 300 wide has 600 pixels across; this size is
    // 300 again, which keeps clicks in form coordinates.
    setFixedSize(picture_.deviceIndependentSize().toSize());
    update();
}

void Preview::highlight(const QRect& rect) {
    highlighted_ = rect;
    update();
}

void Preview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (highlighted_.isEmpty()) return;
    painter.setPen(QPen(palette().highlight(), highlightWidth));
    // The frame runs one pixel outside the control, but is kept inside the widget so that the pen
    // is not cut off. For a control at 0,0 the corner moves from -1,-1 to 1,1.
    painter.drawRect(highlighted_.adjusted(-1, -1, 1, 1) & rect().adjusted(1, 1, -1, -1));
}

void Preview::mousePressEvent(QMouseEvent* event) {
    clicked_(event->pos());
}
