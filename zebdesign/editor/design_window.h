#pragma once

#include <memory>

#include "zebdesign/editor/design.h"
#include "zebprog/ui/dialog.h"

class Preview;
class QLayout;
class QListWidget;
class QScrollArea;
class SettingsPane;
class ZEBComboBox;

/// The ids of the editor's window, controls and commands.
enum DesignId : int {
    DESIGN_WINDOW_ID = 7000,
    DESIGN_CHOOSER_ID,
    DESIGN_CONTROLS_ID,
    DESIGN_PREVIEW_ID,
    CMD_ADD_CONTROL,
    CMD_REMOVE_CONTROL,
    CMD_CONTROL_EARLIER,
    CMD_CONTROL_LATER,
};

/// The editor of views and reports: the list of controls, the settings of the selected one, and a preview.
class DesignWindow : public ZEBDialog {
public:
    enum class Scope { oneView, allViews };

    DesignWindow(QWidget* owner, RecPtr<AItemViewItem> view, Scope scope);
    ~DesignWindow() override;

    const Design& design() const { return *design_; }
    bool command(CommandId id) override;

protected:
    void aboutToOpen() override;

private:
    using Control = Design::Control;

    // design_window_layout.cpp
    QLayout* makeTopRow(Scope scope);
    QWidget* makeControlList();
    QWidget* makePreview();
    void buildWindow(Scope scope);

    void editChosen();
    void showChooser();
    /// Null stands for the view itself.
    void select(Control* control);
    void showDesign();
    void showSelection();
    void noteChange();

    void add(const Offer& offer);
    void removeSelected();
    void reorderSelected(int step);
    bool save();
    /// Asks about unsaved changes. False when the user wants to stay, or they could not be saved.
    bool settleChanges();

    std::unique_ptr<Design> design_;
    Control* selected_ = nullptr;
    ZEBComboBox* chooser_ = nullptr;
    QListWidget* list_ = nullptr;
    SettingsPane* settings_ = nullptr;
    QScrollArea* previewArea_ = nullptr;
    Preview* preview_ = nullptr;
};

// Each runs the editor on records of `def`, which are views or reports, until it is closed.

/// With 0, a new one.
ResultCode EditDesign(ZEBModule& module, const ZEBItemDef& def, RecNum number);
/// Starts at the one that `command` reaches, and offers the others.
ResultCode BrowseDesigns(ZEBModule& module, const ZEBItemDef& def, ItemCmd command);
/// Gives the type of the view that the user saved, or 0.
RecType DesignNewType(QWidget* owner);
