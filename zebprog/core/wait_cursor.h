#pragma once

#include <functional>

/// Shows the wait cursor for a scope. Scopes nest; on a worker thread it does nothing.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();

    /// Sets what is told when the outermost scope begins (true) and ends (false).
    static void setHandler(std::function<void(bool waiting)> handler);
};
