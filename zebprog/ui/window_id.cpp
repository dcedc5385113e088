/*
 * Keeps a widget's id in a dynamic Qt property, which reads as 0 when unset.
 */
#include "zebprog/ui/window_id.h"

#include <QVariant>

namespace {
constexpr const char* idProperty = "windowId";
}

void SetWindowId(QWidget* widget, int id) {
    widget->setProperty(idProperty, id);
}

int WindowId(const QWidget* widget) {
    return widget ? widget->property(idProperty).toInt() : 0;
}
