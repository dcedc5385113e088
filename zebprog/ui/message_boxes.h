#pragma once

#include <functional>

/// Makes messages and failed checks appear as message boxes, and WaitCursor show the wait cursor. The host
/// calls it once, after making the application object.
void InstallWindowHooks();

/// Holds the wait cursor off while the program waits for the user, as a message box or a modal window does.
/// Waits end in any order: a box may be answered while a window opened over it still runs its loop.
class UserWait {
public:
    UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;
    ~UserWait();

    /// Ends the wait before the scope does, once the user has answered.
    void end();

private:
    int id_;
};

void MessageBeep();
/// Replaces what sounds the beep, and gives the handler before. An empty one stands for the system's.
std::function<void()> SetBeepHandler(std::function<void()> handler);
