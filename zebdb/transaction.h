#pragma once

#include <cstddef>
#include <functional>

#include "zebprog/core/messages.h"
#include "zebprog/core/result.h"

class ZEBDb;
struct DbThread;

/// Makes this thread's saves within a scope all or nothing. Scopes nest; only the outermost reaches the disk.
/// One that ends without commit() is undone, and the record objects saved in it get back the number and state
/// they had. Messages raised within wait until the outermost scope is over, so ask no questions in it.
class ZEBTransaction {
public:
    explicit ZEBTransaction(ZEBDb& db);
    ZEBTransaction(const ZEBTransaction&) = delete;
    ZEBTransaction& operator=(const ZEBTransaction&) = delete;
    ~ZEBTransaction();

    /// Whether it could begin. When not, the user is told, and saves within fail with the same code.
    ResultCode result() const;
    /// For a caller that has muted the saves within: when one of them has failed in a way that undoes every
    /// scope, as on a full disk, tells the user and gives the code.
    [[nodiscard]] ResultCode reportIfLost() const;
    /// Ends the scope. RC_OK from the outermost means that everything is on disk.
    [[nodiscard]] ResultCode commit();

    /// Runs `undo` if this scope or one around it is undone; the latest is run first.
    void onRollback(std::function<void()> undo);
    /// Runs `action` once the outermost scope is on disk.
    void onCommit(std::function<void()> action);

private:
    void begin();
    void finish();
    void undo();

    DeferMessages deferMessages_;
    ZEBDb& db_;
    /// Null once the scope has ended, or when there is no connection.
    DbThread* thread_ = nullptr;
    ResultCode result_;
    bool isOutermost_ = false;
    // How many actions the scopes around this one had.
    std::size_t earlierRollbackActions_ = 0;
    std::size_t earlierCommitActions_ = 0;
};
