#pragma once

#include <optional>

class QWidget;

/// A rectangle in pixels as forms are stored: from the form's bottom left corner, with y growing upward.
struct FormRect {
    int x = 0;
    int y = 0;  ///< The bottom edge.
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int top() const { return y + height; }
    bool operator==(const FormRect&) const = default;
};

/// Where a control goes, and its id. The parent owns the control.
struct Place {
    QWidget* parent = nullptr;
    int id = 0;
    std::optional<FormRect> rect;
    bool inDialog = false;
};

/// At a stored rectangle of a view window, whose size must be set first.
inline Place At(QWidget* parent, int id, FormRect rect) {
    return {.parent = parent, .id = id, .rect = rect};
}

/// In the row that the dialog resource of `window` (a ZEBDialog or ZEBViewWindow) has for `id`. The resource
/// gives the label or caption and the tab order. An id that it lacks fails a check and gets a row at the end.
inline Place InDialog(QWidget* window, int id) {
    return {.parent = window, .id = id, .inDialog = true};
}

/// Nowhere yet: the caller adds the control to a layout of its own.
inline Place InLayout(QWidget* parent, int id) {
    return {.parent = parent, .id = id};
}

/// Moves `widget` to `rect` in its parent. This is the one place where the y axis is turned over.
void PlaceWidget(QWidget* widget, FormRect rect);
