/*
 * Holds the registered indexes as a shared table that is replaced and never altered. A change
 * builds a new vector under the mutex and swaps the pointer, so readers can go through the one
 * they fetched without a lock. Failed rebuilds are remembered by id and digest, so a redefined
 * index starts with a clean slate.
 */
#include "zebdb/index_table.h"

#include <algorithm>

IndexTable::Tags IndexTable::tags() const {
    const std::lock_guard lock(mutex_);
    return tags_;
}

IndexTagPtr IndexTable::at(int indexNum) const {
    const std::lock_guard lock(mutex_);
    return indexNum >= 1 && indexNum <= std::ssize(*tags_) ? (*tags_)[indexNum - 1] : nullptr;
}

// With A, B and C in the table and A, C, D and E wanted, A and C keep numbers 1 and 3, D takes the
// 2 that B leaves, and E becomes 4.
void IndexTable::assign(const std::vector<IndexTagPtr>& wanted) {
    const std::lock_guard lock(mutex_);
    std::vector<IndexTagPtr> table(tags_->size());
    std::vector<IndexTagPtr> added;
    for (const IndexTagPtr& tag : wanted) {
        const auto known = std::ranges::find_if(
            *tags_, [&](const IndexTagPtr& each) { return each && each->id == tag->id; });
        if (known == tags_->end()) {
            added.push_back(tag);
        } else {
            // Walks under way know their index by its address.
            table[known - tags_->begin()] = (*known)->digest == tag->digest ? *known : tag;
        }
    }
    for (const IndexTagPtr& tag : added) {
        if (const auto free = std::ranges::find(table, nullptr); free != table.end()) {
            *free = tag;
        } else if (table.size() < MAX_INDEXES) {
            table.push_back(tag);
        }
    }
    while (!table.empty() && !table.back()) table.pop_back();
    tags_ = std::make_shared<std::vector<IndexTagPtr>>(std::move(table));
}

void IndexTable::setRefresher(std::function<void()> refresher) {
    const std::lock_guard lock(mutex_);
    refresher_ = refresher ? std::make_shared<std::function<void()>>(std::move(refresher)) : nullptr;
}

IndexTable::Tags IndexTable::refreshedTags() const {
    std::unique_lock lock(mutex_);
    // The copied pointer keeps the function alive if setRefresher replaces it meanwhile. The lock
    // is released before the call because a refresher that calls assign() would otherwise lock the
    // same mutex twice.
    const auto refresher = refresher_;
    lock.unlock();
    if (refresher) (*refresher)();
    return tags();
}

void IndexTable::setRebuildFailed(const INDEX_TAG& tag, bool failed) {
    const std::lock_guard lock(mutex_);
    if (failed) {
        failedRebuilds_.emplace(tag.id, tag.digest);
    } else {
        failedRebuilds_.erase({tag.id, tag.digest});
    }
}

bool IndexTable::hasRebuildFailed(const INDEX_TAG& tag) const {
    const std::lock_guard lock(mutex_);
    return failedRebuilds_.contains({tag.id, tag.digest});
}
