#pragma once

#include <QWidget>

#include <memory>

#include "host/command_line.h"
#include "host/help/help_viewer.h"
#include "zebprog/core/module.h"
#include "zebprog/core/result.h"
#include "zebprog/ui/printer.h"

class AFolderWindow;

/// The running program: starts the items module on the data folder and keeps the main window. Closing that
/// window ends the application's event loop.
class Tallybox : public ZEBProgram {
public:
    explicit Tallybox(CommandLine commandLine);
    ~Tallybox() override;

    /// Opens the data and the main window. When it cannot, it has said why on standard error and in a box.
    [[nodiscard]] bool start();

private:
    void applySettings();
    ResultCode openData();
    ResultCode chooseUser();
    ResultCode openMainWindow();
    bool command(CommandId id);

    CommandLine commandLine_;
    ZEBModule module_{this, "ZEBWKI01"};
    HelpViewer helpViewer_;
    ZEBPrinter printer_;
    /// Never shown. Record windows block it in place of the main window, which so stays usable.
    QWidget hiddenOwner_;
    std::unique_ptr<AFolderWindow> window_;
};
