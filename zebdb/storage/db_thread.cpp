/*
 * Keeps a registry of connections by thread, in a Shared block owned jointly by the database and
 * by a thread_local Claim in each thread that uses it. Whichever ends first, the thread or the
 * database, removes the connection under the mutex, and the other then finds nothing left to do.
 */
#include "zebdb/storage/db_thread.h"

#include <algorithm>
#include <atomic>

struct DbThreads::Shared {
    std::mutex mutex;
    std::vector<std::unique_ptr<DbThread>> threads;
    std::unique_ptr<DbThread> spare;
    std::atomic<bool> closed = false;
};

/// Gives up a thread's connection as the thread ends, unless the database has done so.
struct DbThreads::Claim {
    Claim(std::shared_ptr<Shared> shared, DbThread* thread) : shared(std::move(shared)), thread(thread) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() {
        const std::lock_guard lock(shared->mutex);
        const auto held = std::ranges::find(shared->threads, thread, &std::unique_ptr<DbThread>::get);
        if (held == shared->threads.end()) return;
        // A connection in the middle of a transaction is never passed on; it is destroyed by the
        // erase below, as is one that finds the spare place taken.
        if (!shared->spare && thread->transactionDepth == 0) shared->spare = std::move(*held);
        shared->threads.erase(held);
    }

    std::shared_ptr<Shared> shared;
    DbThread* thread;
};

DbThreads::DbThreads() : shared_(std::make_shared<Shared>()) {}

DbThreads::~DbThreads() {
    const std::lock_guard lock(shared_->mutex);
    shared_->spare.reset();
    shared_->threads.clear();
    shared_->closed = true;
}

DbThread* DbThreads::find() const {
    for (const auto& claim : claimsOfThisThread()) {
        // A claim keeps its Shared alive, so a database opened later cannot get the same address
        // and match an old claim.
        if (claim->shared == shared_) return claim->thread;
    }
    return nullptr;
}

std::unique_ptr<DbThread> DbThreads::takeSpare() {
    const std::lock_guard lock(shared_->mutex);
    return std::move(shared_->spare);
}

DbThread& DbThreads::add(std::unique_ptr<DbThread> thread) {
    auto& claims = claimsOfThisThread();
    // Without this, a long-lived thread would gather a claim for every database it had ever used.
    std::erase_if(claims, [](const auto& claim) { return claim->shared->closed.load(); });
    claims.push_back(std::make_unique<Claim>(shared_, thread.get()));
    const std::lock_guard lock(shared_->mutex);
    // The reference stays valid when the vector grows, because only the owning pointers move.
    return *shared_->threads.emplace_back(std::move(thread));
}

std::vector<std::unique_ptr<DbThreads::Claim>>& DbThreads::claimsOfThisThread() {
    thread_local std::vector<std::unique_ptr<Claim>> claims;
    return claims;
}
