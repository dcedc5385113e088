#include "zebitems/ui/folder/drag_source.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QMouseEvent>

#include <optional>

#include "zebitems/model/function/icon_files.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/pictures.h"
#include "zebprog/ui/rec_view.h"
#include "zebprog/ui/view_window.h"

namespace {

constexpr QSize dragPictureSize(48, 48);
constexpr QPoint dragPictureOffset(25, 25);

/// Notices that the user pressed the left button on a widget and moved away.
class DragWatcher : public QObject {
public:
    DragWatcher(QWidget& source, std::function<void()> start) : QObject(&source), start_(std::move(start)) {
        source.installEventFilter(this);
    }

    bool eventFilter(QObject* source, QEvent* event) override {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse) return false;
        const QPoint position = mouse->position().toPoint();
        if (mouse->buttons() != Qt::LeftButton) {
            pressed_.reset();
        } else if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = position;
        } else if (pressed_ &&
                   (position - *pressed_).manhattanLength() >= QApplication::startDragDistance()) {
            pressed_.reset();
            if (auto* button = dynamic_cast<QAbstractButton*>(source)) button->setDown(false);
            start_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> start_;
    std::optional<QPoint> pressed_;
};

}  // namespace

void RunDrag(QWidget* source, std::unique_ptr<QMimeData> item, const QIcon& picture, Qt::DropActions actions,
             Qt::DropAction preferred) {
    const ZEBFrameWindow::KeepAlive keep(source);
    auto* drag = new QDrag(source);
    drag->setMimeData(item.release());
    drag->setPixmap(picture.pixmap(dragPictureSize));
    drag->setHotSpot(dragPictureOffset);
    drag->exec(actions, preferred);
}

void ProvideRecDrags(ZEBViewWindow& window) {
    new DragWatcher(window, [&window] {
        const ZEBRec* rec = window.view()->curRec();
        if (!rec || !rec->recDef()) return;
        RunDrag(&window, std::make_unique<ZEBRecDragItem>(*rec), LoadIconFile(rec->recDef()->iconFile()));
    });
}

void ProvideNewFolderDrags(QWidget& source) {
    new DragWatcher(source, [&source] {
        RunDrag(&source, std::make_unique<ZEBNewFolderDragItem>(), LoadIconFile(folderIconFile));
    });
}
