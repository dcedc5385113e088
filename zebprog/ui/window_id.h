#pragma once

#include <QWidget>

/// Ids need not be unique: a field and its heading may share one, and are told apart by class.
void SetWindowId(QWidget* widget, int id);
/// 0 for a widget without one.
int WindowId(const QWidget* widget);

/// The first widget inside `parent`, at any depth, that has the id and is a `Widget`; or null.
template <class Widget = QWidget>
Widget* FindChild(const QWidget* parent, int id) {
    if (!parent) return nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>()) {
        if (WindowId(child) != id) continue;
        if (auto* found = dynamic_cast<Widget*>(child)) return found;
    }
    return nullptr;
}

/// `widget` itself or the nearest widget around it that is a `Widget`; or null.
template <class Widget>
Widget* FindEnclosing(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* found = dynamic_cast<Widget*>(widget)) return found;
    }
    return nullptr;
}
