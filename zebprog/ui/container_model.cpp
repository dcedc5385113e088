/*
 * Presents a tree of row objects to Qt's views. An index carries a pointer to its row object, and
 * the object knows its parent and its row number, so going from one to the other takes no search.
 * This holds as long as `row_` equals the object's place in its parent's list, which appending,
 * removing and sorting take care to restore. The rows of the top level hang below `root_`, which
 * has no index of its own. Structural changes are announced before and after they happen, as views
 * need.
 */
#include "zebprog/ui/container_model.h"

#include <QFont>

#include <algorithm>
#include <utility>

// The rows stay, but the reset makes a view forget its selection and which rows were expanded.
void ZEBContainerModel::setShape(QStringList headings, bool isTree) {
    beginResetModel();
    isTree_ = isTree;
    headings_ = std::move(headings);
    endResetModel();
}

ZEBContainerObject* ZEBContainerModel::objectAt(const QModelIndex& index) const {
    return static_cast<Object*>(index.internalPointer());
}

// Null and the root both give the invalid index, which is Qt's way to name the top level.
QModelIndex ZEBContainerModel::indexOf(const Object* object) const {
    return object && object != &root_ ? createIndex(object->row_, 0, object) : QModelIndex();
}

// An empty list must return early, as Qt accepts no empty range. Two rows added to three are
// announced as 3 to 4.
void ZEBContainerModel::append(Object::List objects, Object* parent) {
    if (objects.empty()) return;
    Object& node = parent ? *parent : root_;
    const int first = static_cast<int>(node.children_.size());
    beginInsertRows(indexOf(parent), first, first + static_cast<int>(objects.size()) - 1);
    for (auto& object : objects) node.addChild(std::move(object));
    endInsertRows();
}

// The row must be held by this model, so that it has a parent. `removed` keeps it and the rows
// below it alive until the view has been told; they are deleted on return, and `object` must not
// be used after that.
void ZEBContainerModel::remove(Object& object) {
    Object& parent = *object.parent_;
    const int row = object.row_;
    beginRemoveRows(indexOf(&parent), row, row);
    const auto removed = std::move(parent.children_[row]);
    parent.children_.erase(parent.children_.begin() + row);
    // Taking out row 2 of five turns rows 3 and 4 into 2 and 3; the rows before it keep their
    // numbers.
    renumberChildren(parent, row);
    endRemoveRows();
}

// The object itself stays, so pointers to it and its selection remain good. Its `recNum` and
// `inUse` are not taken from `fresh`. The old children go from the last one up, which spares
// renumbering the rest.
void ZEBContainerModel::refill(Object& object, std::unique_ptr<Object> fresh) {
    object.text = fresh->text;
    object.columns_ = fresh->columns_;
    objectChanged(object);
    while (!object.children_.empty()) remove(*object.children_.back());
    append(std::move(fresh->children_), &object);
}

ZEBContainerObject::List ZEBContainerModel::takeAll() {
    if (root_.children_.empty()) return {};
    beginResetModel();
    Object::List objects = std::exchange(root_.children_, {});
    endResetModel();
    return objects;
}

void ZEBContainerModel::sortObjects(const Less& less) {
    Q_EMIT layoutAboutToBeChanged();
    sortChildren(root_, less);
    // A view's selection and expanded rows rest on persistent indexes. Their row numbers are out
    // of date after the sort, but their pointers still lead to the objects, which know their new
    // rows.
    for (const QModelIndex& old : persistentIndexList()) {
        const Object* object = objectAt(old);
        changePersistentIndex(old, createIndex(object->row_, old.column(), object));
    }
    Q_EMIT layoutChanged();
}

void ZEBContainerModel::objectChanged(const Object& object) {
    Q_EMIT dataChanged(indexOf(&object), createIndex(object.row_, columnCount({}) - 1, &object));
}

QModelIndex ZEBContainerModel::index(int row, int column, const QModelIndex& parent) const {
    // A row or column out of range gets an invalid index, so the list below is never read past its
    // end.
    if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent)) return {};
    return createIndex(row, column, nodeAt(parent).children_[row].get());
}

QModelIndex ZEBContainerModel::parent(const QModelIndex& index) const {
    return indexOf(nodeAt(index).parent_);
}

int ZEBContainerModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention the rows below a row belong to its first column.
    return parent.column() > 0 ? 0 : static_cast<int>(nodeAt(parent).children_.size());
}

int ZEBContainerModel::columnCount(const QModelIndex&) const {
    return std::max(1, static_cast<int>(headings_.size()));
}

bool ZEBContainerModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

Qt::ItemFlags ZEBContainerModel::flags(const QModelIndex& index) const {
    // The empty area of the view has no index, yet accepts drops.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    const Qt::ItemFlags usual =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // Saying so spares the view a look into every row whenever it lays them out.
    return isTree_ ? usual : usual | Qt::ItemNeverHasChildren;
}

QVariant ZEBContainerModel::data(const QModelIndex& index, int role) const {
    const Object* object = objectAt(index);
    if (!object) return {};
    if (role == Qt::DisplayRole) {
        ZEBString text = headings_.isEmpty() ? object->text : object->textInColumn(index.column());
        // Every row is one line high, which is what keeps a long list quick.
        return text.remove(u'\r').replace(u'\n', u' ');
    }
    if (role == Qt::FontRole && object->inUse) {
        QFont italic;
        italic.setItalic(true);
        return italic;
    }
    if (role == Qt::DecorationRole && index.column() == 0 && iconOf) {
        if (const QIcon icon = iconOf(*object); !icon.isNull()) return icon;
    }
    return {};
}

QVariant ZEBContainerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return headings_.value(section);
}

const ZEBContainerObject& ZEBContainerModel::nodeAt(const QModelIndex& index) const {
    return index.isValid() ? *objectAt(index) : root_;
}

void ZEBContainerModel::renumberChildren(Object& parent, int firstRow) {
    for (int row = firstRow; std::cmp_less(row, parent.children_.size()); ++row) {
        parent.children_[row]->row_ = row;
    }
}

// Rows change places only among those with the same parent. The numbers are set anew before going
// a level down.
void ZEBContainerModel::sortChildren(Object& parent, const Less& less) {
    std::ranges::stable_sort(parent.children_, [&](const auto& a, const auto& b) { return less(*a, *b); });
    renumberChildren(parent, 0);
    for (const auto& child : parent.children_) sortChildren(*child, less);
}
