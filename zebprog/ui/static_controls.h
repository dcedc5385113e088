#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QLabel>

#include "zebprog/ui/control.h"

/// Plain text: it is never read as markup.
class ZEBStaticText : public ControlOf<QLabel> {
public:
    explicit ZEBStaticText(const Place& where, const ZEBString& text = {});
};

/// A frame with a caption. On a stored form it lies behind the other controls.
class ZEBGroupBox : public ControlOf<QGroupBox> {
public:
    explicit ZEBGroupBox(const Place& where);

    void setText(const ZEBString& text) { setTitle(text); }
};

/// A picture, scaled to fit.
class ZEBBitmapControl : public ControlOf<QWidget> {
public:
    /// Picture 0 stands for the one with the control's id.
    explicit ZEBBitmapControl(const Place& where, int pictureId = 0);
    ZEBBitmapControl(const Place& where, const QPixmap& bitmap);

    const QIcon& picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
};
