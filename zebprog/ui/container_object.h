#pragma once

#include <QStringList>

#include <memory>
#include <vector>

#include "zebprog/core/numbers.h"

/// A row of a container, with the rows below it. It is plain data, so a worker thread may make or delete one
/// that no container holds.
class ZEBContainerObject {
public:
    using List = std::vector<std::unique_ptr<ZEBContainerObject>>;

    ZEBContainerObject() = default;
    ZEBContainerObject(const ZEBContainerObject&) = delete;
    ZEBContainerObject& operator=(const ZEBContainerObject&) = delete;
    virtual ~ZEBContainerObject() = default;

    /// What the row shows in a container without columns.
    ZEBString text;
    QStringList columnTexts;
    /// The record that the row stands for; 0 for a heading.
    RecNum recNum = 0;

    bool isHeading() const { return recNum == 0; }
    /// Null at the top level.
    ZEBContainerObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    const List& children() const { return children_; }

    /// For a row that no container holds yet. Afterwards rows are added through the container.
    void addChild(std::unique_ptr<ZEBContainerObject> child) {
        child->parent_ = this;
        child->row_ = static_cast<int>(children_.size());
        children_.push_back(std::move(child));
    }

private:
    friend class ZEBContainerModel;

    // Rows that no container holds have no root above them, so only a held row can tell its parent.
    ZEBContainerObject* parent_ = nullptr;
    int row_ = 0;
    List children_;
};
