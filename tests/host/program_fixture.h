#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "host/tallybox.h"
#include "zebprog/ui/frame_window.h"

/// A test that runs the whole program in its own process, on a new user's data. The program's day is fixed,
/// and it reaches no modem, printer or other program, and no file outside a temporary folder.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the program on the data that its last run left, for the user of that name; with none, as if
    /// it were started without --user.
    void start(const ZEBString& user = "Ada");
    /// Ends it without asking: no window may have unsaved changes.
    void stop() { program_.reset(); }
    /// Makes the next start a new user's again.
    void eraseData() { QDir(home_.filePath("data")).removeRecursively(); }

private:
    QTemporaryDir home_;
    std::map<const char*, QByteArray> environmentBefore_;
    std::unique_ptr<Tallybox> program_;
};

/// The widgets of that class in `window` that the user can see and use, in the order in which they were made.
template <class Widget>
std::vector<Widget*> UsableWidgets(const QWidget& window) {
    std::vector<Widget*> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && child->isVisible() && child->isEnabled() && child->window() == &window) {
            found.push_back(widget);
        }
    }
    return found;
}

/// Whether a list in an open window is still being filled by another thread.
bool AnyListIsLoading();
