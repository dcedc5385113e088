#pragma once

#include <QObject>

class QWidget;
class ZEBFrameWindow;

/// While one lives and `window` is not dismissed, the window's owner takes no input. Qt's own modality would
/// block other windows too.
class OwnerBlock : QObject {
public:
    explicit OwnerBlock(ZEBFrameWindow& window);
    ~OwnerBlock() override;

    /// The window that blocks the top-level window `owner`, or null.
    static ZEBFrameWindow* blockerOf(const QWidget* owner);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    ZEBFrameWindow& window_;
};
