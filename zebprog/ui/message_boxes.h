#pragma once

#include <functional>

/// Makes messages and failed checks appear as message boxes, and WaitCursor show the wait cursor. The host
/// calls it once, after making the application object.
void InstallWindowHooks();

void MessageBeep();
/// Replaces what sounds the beep, and gives the handler before. An empty one stands for the system's.
std::function<void()> SetBeepHandler(std::function<void()> handler);
