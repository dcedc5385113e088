#pragma once

#include <optional>

#include "zebprog/ui/dialog.h"

class ZEBEntryField;

/// Asks who is using the program.
class ZEBUserNameWindow : public ZEBEntryWindow {
public:
    enum Id : int { windowId = 5521, nameLabel = 5493, nameEntry = 5494 };

    explicit ZEBUserNameWindow(QWidget* owner);

    /// Runs the window and gives the name, or nullopt when it is cancelled. Fits ZEBUserItem::askNameFPtr.
    static std::optional<ZEBString> ask(QObject* owner);

private:
    ZEBEntryField* name_;
};
