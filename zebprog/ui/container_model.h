#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QStringList>

#include <functional>

#include "zebprog/ui/container_object.h"

/// Owns a container's rows and presents them to its view. A null parent stands for the top level.
class ZEBContainerModel : public QAbstractItemModel {
public:
    using Object = ZEBContainerObject;
    using Less = std::function<bool(const Object&, const Object&)>;

    using QAbstractItemModel::QAbstractItemModel;

    std::function<QIcon(const Object&)> iconOf;

    /// Without headings there is one column, which shows each row's text. Only a tree shows children.
    void setShape(QStringList headings, bool isTree);

    const Object::List& objects() const { return root_.children_; }
    Object* objectAt(const QModelIndex& index) const;
    QModelIndex indexOf(const Object* object) const;

    void append(Object::List objects, Object* parent);
    void remove(Object& object);
    /// Gives `object` the texts and the children of `fresh`.
    void refill(Object& object, std::unique_ptr<Object> fresh);
    /// Empties the model. The caller chooses where the rows are deleted, which takes a while for many.
    Object::List takeAll();
    /// Sorts every level. Rows that compare equal keep their order.
    void sortObjects(const Less& less);
    void objectChanged(const Object& object);

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    bool hasChildren(const QModelIndex& parent) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Object& nodeAt(const QModelIndex& index) const;
    static void renumberChildren(Object& parent, int firstRow);
    static void sortChildren(Object& parent, const Less& less);

    Object root_;
    QStringList headings_;
    bool isTree_ = false;
};
