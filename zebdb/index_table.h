#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "zebdb/index_tag.h"

/// The indexes that this process has registered with a database. Any thread may use it.
class IndexTable {
public:
    /// Index number n is at position n - 1. The place of an index that is gone holds null.
    using Tags = std::shared_ptr<const std::vector<IndexTagPtr>>;

    /// The table as it is now. What is handed out never changes.
    Tags tags() const;
    /// Null when there is no index with that number.
    IndexTagPtr at(int indexNum) const;
    int numIndexes() const { return static_cast<int>(tags()->size()); }

    /// Makes these the indexes. Each keeps the number that its id has, and new ones take the lowest free
    /// numbers, as far as MAX_INDEXES allows.
    void assign(const std::vector<IndexTagPtr>& wanted);

    /// Sets what keeps the table in step with the stored definitions of the indexes.
    void setRefresher(std::function<void()> refresher);
    /// tags(), once the refresher has had its turn.
    Tags refreshedTags() const;

    /// An index whose rebuild has failed is not tried again at every step of a walk.
    void setRebuildFailed(const INDEX_TAG& tag, bool failed);
    bool hasRebuildFailed(const INDEX_TAG& tag) const;

private:
    mutable std::mutex mutex_;
    Tags tags_ = std::make_shared<std::vector<IndexTagPtr>>();
    std::shared_ptr<const std::function<void()>> refresher_;
    std::set<std::pair<RecNum, std::int64_t>> failedRebuilds_;
};
