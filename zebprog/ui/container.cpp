/*
 * Shows the rows of a model that it creates itself, either as a tree of texts or as a flat list
 * with optional headings. Enter on the current row and a left double click both end in
 * openObject(). The columns share the view's width by what their headings and first rows need.
 * That is worked out when columns are set, when an empty container gets rows and when the view's
 * width changes, until the user drags a heading's border.
 */
#include "zebprog/ui/container.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace {

/// How many rows are measured to size the columns.
constexpr int rowsToMeasure = 40;
// Keeps one long text from crowding out the other columns. The padding of two characters comes on
// top.
constexpr int widestFittedColumnChars = 40;

// A row goes in ahead of the rows below it, and those are searched even when the row itself fails
// the test.
void Collect(const ZEBContainerObject::List& objects, const ZEBContainer::Test& test,
             std::vector<ZEBContainerObject*>& found) {
    for (const auto& object : objects) {
        if (test(*object)) found.push_back(object.get());
        Collect(object->children(), test, found);
    }
}

}  // namespace

ZEBContainer::ZEBContainer(QWidget* parent) : QTreeView(parent), model_(new ZEBContainerModel(this)) {
    model_->iconOf = [this](const ZEBContainerObject& object) { return iconOf(object); };
    setModel(model_);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setExpandsOnDoubleClick(false);
    header()->setSectionsMovable(false);
    // sectionResized() also fires for widths set by code. A change counts as the user's when no
    // fit is running and a mouse button is down over the header.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (!fitting_ && header()->underMouse() && QGuiApplication::mouseButtons()) sizedByUser_ = true;
    });
    showDetails({});
}

void ZEBContainer::showAsTree() {
    columns_.clear();
    model_->setShape({}, true);
    setHeaderHidden(true);
    setRootIsDecorated(true);
}

void ZEBContainer::showDetails(const std::vector<Column>& columns) {
    columns_ = columns;
    QStringList headings;
    for (const Column& column : columns) headings << column.heading;
    model_->setShape(headings, false);
    setHeaderHidden(columns.empty());
    setRootIsDecorated(false);
    fitColumns();
}

void ZEBContainer::addObjects(ZEBContainerObject::List objects, ZEBContainerObject* parent) {
    // Asked before the append, because rows added to a filled container leave the widths alone.
    const bool wasEmpty = this->objects().empty();
    model_->append(std::move(objects), parent);
    if (wasEmpty) fitColumns();
}

void ZEBContainer::setObjectText(ZEBContainerObject& object, const ZEBString& text) {
    object.text = text;
    model_->objectChanged(object);
}

std::vector<ZEBContainerObject*> ZEBContainer::findObjects(const Test& test) const {
    std::vector<ZEBContainerObject*> found;
    Collect(objects(), test, found);
    return found;
}

ZEBContainerObject* ZEBContainer::findObject(const Test& test) const {
    const auto found = findObjects(test);
    return found.empty() ? nullptr : found.front();
}

ZEBContainerObject* ZEBContainer::objectAt(QPoint viewportPoint) const {
    return model_->objectAt(indexAt(viewportPoint));
}

ZEBContainerObject* ZEBContainer::getFirstSelected() const {
    // With nothing selected, value(0) is an invalid index, whose null pointer comes back as no
    // row.
    return model_->objectAt(selectionModel()->selectedIndexes().value(0));
}

void ZEBContainer::selectObject(const ZEBContainerObject& object) {
    setCurrentIndex(model_->indexOf(&object));
    showObject(object);
}

void ZEBContainer::expandObject(const ZEBContainerObject& object) {
    expand(model_->indexOf(&object));
}

void ZEBContainer::showObject(const ZEBContainerObject& object) {
    for (const auto* above = object.parent(); above; above = above->parent()) expandObject(*above);
    // Comes after the expanding, since a row in a closed branch has no place to scroll to.
    scrollTo(model_->indexOf(&object));
}

void ZEBContainer::keyPressEvent(QKeyEvent* event) {
    ZEBContainerObject* current = model_->objectAt(currentIndex());
    if (current && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        openObject(*current);
    } else {
        QTreeView::keyPressEvent(event);
    }
}

void ZEBContainer::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    ZEBContainerObject* object = model_->objectAt(index);
    // visualRect() leaves out the indentation, so a double click beside the expander arrow still
    // goes to QTreeView.
    const bool isOnRow = object && visualRect(index).contains(event->pos());
    if (isOnRow && event->button() == Qt::LeftButton) {
        openObject(*object);
    } else {
        QTreeView::mouseDoubleClickEvent(event);
    }
}

void ZEBContainer::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) fitColumns();
}

/// Shares the width among the columns in proportion to what their headings and first rows need.
void ZEBContainer::fitColumns() {
    if (columns_.size() < 2 || sizedByUser_) return;
    const QScopedValueRollback guard(fitting_, true);
    const QFontMetrics metrics = fontMetrics();
    const int charWidth = metrics.averageCharWidth();
    const int rows = std::min(rowsToMeasure, static_cast<int>(objects().size()));

    std::vector<int> widths;
    for (const Column& column : columns_) {
        const auto number = static_cast<int>(widths.size());
        int width = std::max(metrics.horizontalAdvance(column.heading), column.width * charWidth);
        for (int row = 0; row < rows; ++row) {
            width = std::max(width, metrics.horizontalAdvance(objects()[row]->textInColumn(number)));
        }
        widths.push_back(std::min(width, widestFittedColumnChars * charWidth) + 2 * charWidth);
    }
    const int needed = std::max(1, std::accumulate(widths.begin(), widths.end(), 0));
    // With characters 8 pixels wide, needs of 400 and 80 pixels become 336 and 96: at most 320,
    // plus 16. In a view 864 pixels wide they get 672 and 192. Rounding down keeps the sum within
    // the view.
    for (int number = 0; const int width : widths) {
        setColumnWidth(number++, width * viewport()->width() / needed);
    }
}
