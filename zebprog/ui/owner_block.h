#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class ZEBFrameWindow;

/// While one lives, a top-level window takes no input: a modal window or a question runs over it, its owner.
/// Qt's own modality would block other windows too.
class OwnerBlock : QObject {
public:
    /// Blocks the window's owner until `window` is dismissed.
    explicit OwnerBlock(ZEBFrameWindow& window);
    /// Blocks the top-level window `owner` while the message box `box` asks about it. The owner's code waits
    /// for the answer meanwhile, so the owner takes no commands either (see isAsked).
    OwnerBlock(QWidget& box, QWidget& owner);
    ~OwnerBlock() override;

    /// Whether a modal window or a question blocks the top-level window `owner`.
    static bool isBlocked(const QWidget* owner);
    /// Whether a question is being asked over the top-level window `owner`.
    static bool isAsked(const QWidget* owner);
    /// Gives the keyboard to what blocks `owner`, the newest first. False when nothing does.
    static bool activateBlocker(const QWidget* owner);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isOver() const;
    void activate();
    void activateLater();

    /// Null for a question.
    ZEBFrameWindow* window_ = nullptr;
    QPointer<QWidget> box_;
    QPointer<QWidget> owner_;
};
