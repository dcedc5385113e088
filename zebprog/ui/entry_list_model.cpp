/*
 * Keeps the entries in one vector of two parts: up to sortedFrom_ they stand as they were added,
 * and from there on they are sorted by text. Sorted insertion searches only the second part. Every
 * change is wrapped in the model's begin and end calls or layout signals, so that views and
 * persistent indexes follow.
 */
#include "zebprog/ui/entry_list_model.h"

#include <algorithm>

namespace {

bool SortsBefore(const ListEntry& a, const ListEntry& b) {
    return CompareText(a.text, b.text) < 0;
}

}  // namespace

void ZEBEntryListModel::clear() {
    beginResetModel();
    entries_.clear();
    sortedFrom_ = 0;
    endResetModel();
}

// Neither checks the order nor moves sortedFrom_; both are up to the caller.
void ZEBEntryListModel::insert(int row, ListEntry entry) {
    beginInsertRows({}, row, row);
    entries_.insert(entries_.begin() + row, std::move(entry));
    endInsertRows();
}

int ZEBEntryListModel::append(ListEntry entry) {
    insert(rowCount(), std::move(entry));
    // The sorted run is now empty and starts behind the new entry. After "b", "d" and an appended
    // "a" it starts at 3, so a sorted "c" lands in row 3.
    sortedFrom_ = rowCount();
    return sortedFrom_ - 1;
}

int ZEBEntryListModel::insertSorted(ListEntry entry) {
    const auto place = std::upper_bound(entries_.begin() + sortedFrom_, entries_.end(), entry, SortsBefore);
    const int row = static_cast<int>(place - entries_.begin());
    insert(row, std::move(entry));
    return row;
}

void ZEBEntryListModel::mergeSorted(std::vector<ListEntry> batch) {
    if (batch.empty()) return;
    // Stable, so that entries with equal text keep the order of the batch.
    std::ranges::stable_sort(batch, SortsBefore);
    const int oldCount = rowCount();
    const int added = static_cast<int>(batch.size());
    // Views hear of this in two steps: rows are added at the end, and then all rows are rearranged.
    beginInsertRows({}, oldCount, oldCount + added - 1);
    entries_.resize(entries_.size() + batch.size());
    endInsertRows();

    Q_EMIT layoutAboutToBeChanged();
    std::vector<int> goesBeforeOldRow(batch.size());
    auto unmovedEnd = entries_.begin() + oldCount;
    // Merges from the back, so each old entry moves straight to its final row. With "b", "d" and
    // the batch "a", "c": "c" belongs at row 1, "d" moves to 3 and "c" goes to 2; then "b" moves
    // to 1 and "a" goes to 0.
    for (int index = added - 1; index >= 0; --index) {
        const auto place =
            std::upper_bound(entries_.begin() + sortedFrom_, unmovedEnd, batch[index], SortsBefore);
        std::move_backward(place, unmovedEnd, unmovedEnd + index + 1);
        place[index] = std::move(batch[index]);
        goesBeforeOldRow[index] = static_cast<int>(place - entries_.begin());
        unmovedEnd = place;
    }
    for (const QModelIndex& held : persistentIndexList()) {
        if (held.row() >= oldCount) continue;
        // An old row moves down by the number of new entries placed at or before it. In that
        // example the places are 0 and 1, so row 0 becomes 1 and row 1 becomes 3.
        const auto shift = std::ranges::upper_bound(goesBeforeOldRow, held.row()) - goesBeforeOldRow.begin();
        changePersistentIndex(held, index(held.row() + static_cast<int>(shift)));
    }
    Q_EMIT layoutChanged();
}

void ZEBEntryListModel::remove(int row) {
    beginRemoveRows({}, row, row);
    entries_.erase(entries_.begin() + row);
    // Losing an entry ahead of the sorted run moves its start up by one.
    if (row < sortedFrom_) --sortedFrom_;
    endRemoveRows();
}

int ZEBEntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ZEBEntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ListEntry& entry = entries_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole) return entry.text;
    return role == Qt::UserRole ? QVariant(entry.handle) : QVariant();
}
