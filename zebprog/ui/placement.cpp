#include "zebprog/ui/placement.h"

#include "zebprog/ui/view_window.h"

void PlaceWidget(QWidget* widget, FormRect rect) {
    const QWidget* parent = widget->parentWidget();
    // A view window stretches with its browse window, while the form in it keeps its own height.
    const auto* form = dynamic_cast<const ZEBViewWindow*>(parent);
    const int height = form ? form->formHeight() : parent->height();
    widget->setGeometry(rect.x, height - rect.top(), rect.width, rect.height);
}
