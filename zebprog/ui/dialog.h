#pragma once

#include "zebprog/core/result.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/resources.h"

class QGroupBox;

/// A frame window with a dialog's keys: Escape sends CMD_CANCEL and Enter the default command. When there is
/// a dialog resource `id`, it is laid out from that, and its controls are made with InDialog(this, ...).
class ZEBDialog : public ZEBFrameWindow {
public:
    /// An empty `title` stands for the resource's.
    explicit ZEBDialog(int id, QWidget* owner = nullptr, const ZEBString& title = {});
    ZEBDialog(const DialogTemplate& dialog, QWidget* owner);

    /// What Enter sends. With 0 it moves to the next control.
    void setDefaultCommand(CommandId id) { defaultCommand_ = id; }

    /// CMD_OK dismisses with that result.
    bool command(CommandId id) override;

protected:
    /// Unless the dialog was placed, centres it on its owner at the size that its controls ask for.
    void aboutToOpen() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build(const DialogTemplate& dialog);

    CommandId defaultCommand_ = CMD_OK;
};

/// A dialog that edits a few values.
class ZEBEntryWindow : public ZEBDialog {
public:
    using ZEBDialog::ZEBDialog;

    /// Takes the controls' values on OK. Anything but RC_OK keeps the window open.
    virtual ResultCode loadDataFromDisplay() { return RC_OK; }
    /// Whether every control, embedded windows' included, holds valid input. If not, tells the user which
    /// does not and gives it the focus.
    bool checkInput();

    /// Makes the window a plain widget that fills `box`, and shows it. It may be deleted before the box or be
    /// left to it.
    void embedIn(QGroupBox* box);

    /// CMD_OK runs checkInput() and loadDataFromDisplay(), then dismisses.
    bool command(CommandId id) override;
};

/// Runs an entry window modally. Gives CMD_OK or CMD_CANCEL, or what else the window was dismissed with.
int DoEntryWindow(ZEBEntryWindow& window);
