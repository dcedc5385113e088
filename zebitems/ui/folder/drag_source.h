#pragma once

#include <QIcon>

#include <functional>
#include <memory>

#include "zebitems/model/folder/drag_contents.h"

class QWidget;
class ZEBViewWindow;

/// Drags `item` with a picture under the pointer, and returns once it is dropped or given up.
void RunDrag(QWidget* source, std::unique_ptr<QMimeData> item, const QIcon& picture,
             Qt::DropActions actions = Qt::CopyAction, Qt::DropAction preferred = Qt::CopyAction);

/// Dragging from the form's background or from one of its labels drags the record that it shows.
void ProvideRecDrags(ZEBViewWindow& window);
/// Dragging from `source` drags a new folder. A button that is dragged from is not clicked.
void ProvideNewFolderDrags(QWidget& source);
