/*
 * Runs nested scopes over one SQLite transaction per thread: the outermost uses BEGIN and COMMIT,
 * inner ones a savepoint. The depth, the first failure and the pending actions live in the
 * DbThread, so scopes on the same thread share them. Scopes must end in the reverse order of their
 * start, because each one remembers only how long the action lists were when it began.
 */
#include "zebdb/transaction.h"

#include <utility>

#include "zebdb/index/quick_list_file.h"
#include "zebdb/storage/db_file.h"

ZEBTransaction::ZEBTransaction(ZEBDb& db) : db_(db), result_(db.openResult()) {
    if (result_ != RC_OK) return;
    const ResultCode begun = Attempt(DbAction::save, db.fileName(), [this] { begin(); });
    // Without a thread the connection itself could not be had, and there is nothing to undo.
    // Otherwise begin() has already raised the depth, so thread_ stays set for undo() to lower it
    // again.
    if (!thread_) {
        result_ = begun;
        return;
    }
    // Stored for the thread, the failure also makes the commit of every surrounding scope fail.
    if (begun != RC_OK) thread_->transactionFailure = begun;
    result_ = thread_->transactionFailure;
}

ZEBTransaction::~ZEBTransaction() {
    if (thread_) undo();
}

ResultCode ZEBTransaction::result() const {
    return result_;
}

ResultCode ZEBTransaction::reportIfLost() const {
    if (!thread_ || thread_->transactionFailure == RC_OK) return result_;
    const DbError error{thread_->transactionFailure, "The disk is full or cannot be written to."};
    return Report(error, DbAction::save, db_.fileName());
}

void ZEBTransaction::begin() {
    thread_ = &db_.file().thread();
    earlierRollbackActions_ = thread_->rollbackActions.size();
    earlierCommitActions_ = thread_->commitActions.size();
    isOutermost_ = thread_->transactionDepth++ == 0;
    if (isOutermost_) {
        thread_->transactionFailure = RC_OK;
        // The write lock is taken at once, so no other connection can commit between the refresh
        // below and the end of this transaction.
        thread_->sql.run("BEGIN IMMEDIATE");
        db_.file().refreshedThread();
    } else if (thread_->transactionFailure == RC_OK) {
        // Outside a transaction a savepoint would start a new one, and commit a part of the work.
        if (!thread_->sql.isInTransaction()) throw DbError{RC_WRITE_FAILED, "The disk could not be used."};
        // Nested scopes can share the name, as SQLite takes the most recent savepoint that bears
        // it.
        thread_->sql.run("SAVEPOINT scope");
    }
}

ResultCode ZEBTransaction::commit() {
    if (!thread_) return result_;
    result_ = thread_->transactionFailure;
    if (result_ == RC_OK) result_ = Attempt(DbAction::save, db_.fileName(), [this] { finish(); });
    if (result_ != RC_OK) {
        undo();
        return result_;
    }

    // With thread_ null the destructor no longer undoes anything.
    DbThread& thread = *std::exchange(thread_, nullptr);
    --thread.transactionDepth;
    if (isOutermost_) {
        db_.file().noteChange();
        const auto unneeded = std::exchange(thread.rollbackActions, {});
        // The lists are emptied before the actions run, so an action may start a transaction of
        // its own. An inner scope leaves its actions in place for the outermost one.
        for (const auto& action : std::exchange(thread.commitActions, {})) action();
    }
    return RC_OK;
}

void ZEBTransaction::finish() {
    // The quick lists are written before COMMIT, so they reach the disk together with the records
    // or not at all.
    if (isOutermost_) WriteQuickLists(db_);
    thread_->sql.run(isOutermost_ ? "COMMIT" : "RELEASE scope");
}

void ZEBTransaction::undo() {
    DbThread& thread = *std::exchange(thread_, nullptr);
    try {
        if (isOutermost_) {
            if (thread.sql.isInTransaction()) thread.sql.run("ROLLBACK");
        } else if (thread.transactionFailure == RC_OK) {
            thread.sql.run("ROLLBACK TO scope");
            // ROLLBACK TO undoes the work but keeps the savepoint, which has to be released
            // separately.
            thread.sql.run("RELEASE scope");
        }
    } catch (const DbError&) {
        // After a full or failing disk SQLite has undone the whole transaction, savepoints and all.
        thread.transactionFailure = RC_WRITE_FAILED;
    }
    --thread.transactionDepth;
    db_.file().noteChange();

    thread.commitActions.resize(earlierCommitActions_);
    // If the scopes around had 2 actions and this one added 3, the fifth, fourth and third run in
    // that order, and 2 remain.
    while (thread.rollbackActions.size() > earlierRollbackActions_) {
        const auto action = std::move(thread.rollbackActions.back());
        thread.rollbackActions.pop_back();
        action();
    }
    if (isOutermost_) thread.unlistedSaves.clear();
}

void ZEBTransaction::onRollback(std::function<void()> undo) {
    if (thread_) {
        thread_->rollbackActions.push_back(std::move(undo));
    } else if (result_ != RC_OK) {
        // The scope never began or is already undone, so no later moment would run the action.
        undo();
    }
}

void ZEBTransaction::onCommit(std::function<void()> action) {
    if (thread_) thread_->commitActions.push_back(std::move(action));
}
