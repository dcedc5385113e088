/*
 * Converts between the stored position of a control, whose y is counted from the form's bottom up
 * to the control's lower edge, and rectangles counted from the top. Because stored positions hang
 * on the form's height, a change of height must rewrite every control, which ResizeForm does.
 * InsertRoom builds on it to open a gap, and MakeRoomAtEnd finds the place for a new line and
 * calls InsertRoom when the space is too small.
 */
#include "zebdesign/editor/form_layout.h"

#include <QFontMetrics>

#include <algorithm>

#include "zebitems/model/item/system_info.h"

int RowHeight() {
    constexpr int frameAndPadding = 9;
    return QFontMetrics(ZEBSystemInfo::defaultFont()).height() + frameAndPadding;
}

// In a view 100 high, a control with y 10 and height 20 has its top at 100 - 10 - 20 = 70.
// PlaceFromTop is the exact inverse, as long as the view's height is the same for both.
QRect RectFromTop(const AItemViewItem& view, const AControlDefSubItem& control) {
    return {control.x, view.height - control.y - control.height, control.width, control.height};
}

void PlaceFromTop(const AItemViewItem& view, AControlDefSubItem& control, const QRect& rect) {
    control.x = rect.x();
    control.y = view.height - rect.y() - rect.height();
    control.width = rect.width();
    control.height = rect.height();
}

void ResizeForm(AItemViewItem& view, QSize size) {
    // Must run before the new height is stored, since the shift is the new height less the old
    // one.
    for (AControlDefSubItem& control : view.controls) control.y = control.y + size.height() - view.height;
    view.width = size.width();
    view.height = size.height();
}

QSize ContentSize(const AItemViewItem& view) {
    QSize size(0, 0);
    for (const AControlDefSubItem& control : view.controls)
        size = size.expandedTo({control.x + control.width, view.height - control.y});
    return size;
}

// A section box counts as its own section. Another control belongs to the first box that contains
// its centre, so one that sticks out a little still belongs. Views that are not reports have no
// sections here.
AControlDefSubItem* SectionOf(const AItemViewItem& view, const AControlDefSubItem& control) {
    return view.controls.findIf([&](const AControlDefSubItem& box) {
        if (!view.isReport() || box.controlType != CONTROL_TYPE_SECTIONBOX) return false;
        const bool isSection = control.controlType == CONTROL_TYPE_SECTIONBOX;
        return isSection ? &box == &control : box.rect().contains(control.rect().center());
    });
}

int MakeRoomAtEnd(AItemViewItem& view, AControlDefSubItem* section, int height) {
    const QRect box = section ? RectFromTop(view, *section) : QRect();
    // An empty section starts at its own top edge. Without a section, -1 marks that no control
    // outside the sections has been found yet.
    int end = section ? box.y() : -1;
    for (const AControlDefSubItem& control : view.controls) {
        if (&control != section && SectionOf(view, control) == section)
            end = std::max(end, view.height - control.y);
    }
    // On an empty form this gives 8 - 4 = 4, so that adding controlGap below returns exactly
    // formMargin.
    if (end < 0) end = view.controls.isEmpty() ? formMargin - controlGap : ContentSize(view).height();

    // The free space ends at the section's or form's lower edge, or sooner at the first control
    // that starts at or below `end`.
    int limit = section ? box.y() + box.height() : view.height.value();
    for (const AControlDefSubItem& control : view.controls) {
        if (const int top = RectFromTop(view, control).y(); top >= end && &control != section)
            limit = std::min(limit, top);
    }
    const int margin = view.isReport() ? controlGap : formMargin;
    // For an empty form 30 high and a line of 20, `end` is 4 and 4 + 4 + 20 + 8 - 30 = 6 pixels
    // are missing.
    if (const int missing = end + controlGap + height + margin - limit; missing > 0) {
        InsertRoom(view, limit, missing);
        // The box was measured before the insertion and its top has not moved, so only its lower
        // edge grows. This has to follow InsertRoom, because PlaceFromTop works with the form's
        // new height.
        if (section) PlaceFromTop(view, *section, box.adjusted(0, 0, 0, missing));
    }
    return end + controlGap;
}

void InsertRoom(AItemViewItem& view, int top, int height) {
    // Resizing first keeps all distances from the top, so the loop only has to shift controls that
    // start at `top` or lower. One that starts above and reaches across stays where it is.
    ResizeForm(view, {view.width, view.height + height});
    for (AControlDefSubItem& control : view.controls) {
        QRect rect = RectFromTop(view, control);
        if (rect.y() >= top) {
            rect.translate(0, height);
            PlaceFromTop(view, control, rect);
        }
    }
}
