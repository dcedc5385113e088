#pragma once

#include <QAbstractListModel>

#include <vector>

#include "zebprog/ui/list_entry.h"

/// The entries of a combo box: first those added as last, then a run that is kept sorted by text.
class ZEBEntryListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<ListEntry>& entries() const { return entries_; }

    void clear();
    /// Ends the sorted run, so that later entries are sorted after this one. Gives the entry's row.
    int append(ListEntry entry);
    /// Goes after entries with the same text. Gives the entry's row.
    int insertSorted(ListEntry entry);
    /// Moves each entry that is already there once at most.
    void mergeSorted(std::vector<ListEntry> batch);
    void remove(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void insert(int row, ListEntry entry);

    std::vector<ListEntry> entries_;
    int sortedFrom_ = 0;
};
