#include "zebprog/core/wait_cursor.h"

#include "zebprog/core/background_thread.h"

namespace {

std::function<void(bool)> waitHandler;
int depth = 0;

}  // namespace

WaitCursor::WaitCursor() {
    if (IsUiThread() && ++depth == 1 && waitHandler) waitHandler(true);
}

WaitCursor::~WaitCursor() {
    if (IsUiThread() && --depth == 0 && waitHandler) waitHandler(false);
}

void WaitCursor::setHandler(std::function<void(bool waiting)> handler) {
    waitHandler = std::move(handler);
}
