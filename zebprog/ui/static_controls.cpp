#include "zebprog/ui/static_controls.h"

#include <QPainter>

#include "zebprog/ui/pictures.h"

namespace {
constexpr QSize usualBitmapSize(32, 32);
}

ZEBStaticText::ZEBStaticText(const Place& where, const ZEBString& text) : ControlOf(where) {
    setTextFormat(Qt::PlainText);
    if (!text.isEmpty()) setText(text);
    if (where.rect && where.rect->height >= 2 * fontMetrics().height()) setWordWrap(true);
}

ZEBGroupBox::ZEBGroupBox(const Place& where) : ControlOf(where) {
    // The controls that it frames are its siblings, and would get no clicks beneath it.
    if (where.rect) lower();
}

ZEBBitmapControl::ZEBBitmapControl(const Place& where, int pictureId)
    : ControlOf(where), picture_(LoadPicture(pictureId ? pictureId : where.id)) {}

ZEBBitmapControl::ZEBBitmapControl(const Place& where, const QPixmap& bitmap)
    : ControlOf(where), picture_(bitmap) {}

QSize ZEBBitmapControl::sizeHint() const {
    return usualBitmapSize;
}

void ZEBBitmapControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    picture_.paint(&painter, rect());
}
