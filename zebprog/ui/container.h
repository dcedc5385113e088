#pragma once

#include <QTreeView>

#include <functional>

#include "zebprog/ui/container_model.h"

/// A list of rows, shown as a tree of texts or under column headings. It owns its rows: a pointer to one is
/// good until the container changes, so none is kept across a message box or a modal window.
class ZEBContainer : public QTreeView {
public:
    using Test = std::function<bool(const ZEBContainerObject&)>;

    struct Column {
        ZEBString heading;
        /// The least width, in characters.
        int width = 0;
    };

    explicit ZEBContainer(QWidget* parent);

    void showAsTree();
    /// Without columns there are no headings, and each row shows its text.
    void showDetails(const std::vector<Column>& columns);

    /// The rows of the top level.
    const ZEBContainerObject::List& objects() const { return model_->objects(); }
    /// Adds a row after the others below `parent`, or at the top level.
    template <class Object>
    Object* addObject(std::unique_ptr<Object> object, ZEBContainerObject* parent = nullptr) {
        Object* added = object.get();
        ZEBContainerObject::List list;
        list.push_back(std::move(object));
        addObjects(std::move(list), parent);
        return added;
    }
    void addObjects(ZEBContainerObject::List objects, ZEBContainerObject* parent = nullptr);
    void removeObject(ZEBContainerObject& object) { model_->remove(object); }
    void removeAllObjects() { model_->takeAll(); }
    void setObjectText(ZEBContainerObject& object, const ZEBString& text);
    void sortObjects(const ZEBContainerModel::Less& less) { model_->sortObjects(less); }

    /// The rows that satisfy `test`, at any depth, from the top down.
    std::vector<ZEBContainerObject*> findObjects(const Test& test) const;
    /// The first of them, or null.
    ZEBContainerObject* findObject(const Test& test) const;
    ZEBContainerObject* objectAt(QPoint viewportPoint) const;

    /// Null when nothing is selected.
    ZEBContainerObject* getFirstSelected() const;
    /// Makes the row the current and selected one, and brings it into view.
    void selectObject(const ZEBContainerObject& object);
    void expandObject(const ZEBContainerObject& object);
    void showObject(const ZEBContainerObject& object);

protected:
    /// A double click or Enter on the row.
    virtual void openObject(ZEBContainerObject& object) = 0;
    virtual QIcon iconOf(const ZEBContainerObject&) const { return {}; }

    ZEBContainerModel& objectModel() { return *model_; }

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    ZEBContainerModel* model_;
    std::vector<Column> columns_;
    bool fitting_ = false;
    /// Once the user has sized a column, the widths are theirs.
    bool sizedByUser_ = false;
};
