#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "zebprog/core/numbers.h"

/// A row of a container, with the rows below it. It is plain data, so a worker thread may make or delete one
/// that no container holds.
class ZEBContainerObject {
public:
    using List = std::vector<std::unique_ptr<ZEBContainerObject>>;

    static constexpr std::size_t maxColumns = 6;

    ZEBContainerObject() = default;
    ZEBContainerObject(const ZEBContainerObject&) = delete;
    ZEBContainerObject& operator=(const ZEBContainerObject&) = delete;
    virtual ~ZEBContainerObject() = default;

    /// What the row shows in a container without columns.
    ZEBString text;
    /// The record that the row stands for; 0 for a heading.
    RecNum recNum = 0;
    /// Shown in italics: a window that was opened from the row is still open.
    bool inUse = false;

    /// Makes the text these texts, joined by ", " and without any separator at the end.
    void setColumnTexts(std::span<const ZEBString> columns);
    /// One of them, counting from 0.
    ZEBString textInColumn(int column) const;

    bool isHeading() const { return recNum == 0; }
    /// Null at the top level.
    ZEBContainerObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    const List& children() const { return children_; }

    /// For a row that no container holds yet. Afterwards rows are added through the container.
    void addChild(std::unique_ptr<ZEBContainerObject> child);

private:
    friend class ZEBContainerModel;

    struct Piece {
        std::uint16_t start = 0;
        std::uint16_t length = 0;
    };

    /// The columns are kept as pieces of the text, which halves the memory of a long list.
    std::array<Piece, maxColumns> columns_;
    // Rows that no container holds have no root above them, so only a held row can tell its parent.
    ZEBContainerObject* parent_ = nullptr;
    int row_ = 0;
    List children_;
};
