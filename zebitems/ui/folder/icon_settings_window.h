/*
 * Declares the dialog that edits an icon's settings directly in an object of the caller's.
 */
#pragma once

#include "zebitems/model/folder/icon_data.h"
#include "zebprog/ui/dialog.h"

class ZEBCheckBox;
class ZEBEntryField;
class ZEBFunctionComboBox;

/// Edits an icon's text, picture, function and flags. The icon is touched on OK only.
class ZEBFolderIconSettingsWindow : public ZEBEntryWindow {
public:
    // The constructor passes these numbers to InDialog to tie each control to its place in the
    // dialog.
    enum Id : int {
        windowId = 5270,
        textLabel = 5278,
        textEntry = 5279,
        fileLabel = 5280,
        fileEntry = 5281,
        functionLabel = 5282,
        functionList = 5283,
        templateBox = 5320,
        noRefreshBox = 5321,
    };

    ZEBFolderIconSettingsWindow(QWidget* owner, IconData& icon);

    ResultCode loadDataFromDisplay() override;

private:
    // Refers to the caller's object, which must outlive the window.
    IconData& icon_;
    ZEBEntryField* text_;
    ZEBEntryField* file_;
    ZEBFunctionComboBox* function_;
    ZEBCheckBox* isTemplate_;
    ZEBCheckBox* noRefresh_;
};
