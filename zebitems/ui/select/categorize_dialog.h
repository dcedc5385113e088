#pragma once

#include "zebprog/ui/dialog.h"

class ZEBItemSelectList;
class ZEBRecBrowse;

inline constexpr int CATEGORIZE_DIALOG_ID = 5330;
inline constexpr int FOLDER_LIST_ID = 5331;
inline constexpr CommandId CMD_ADD_FOLDER_TO_SELECTION = 5332;

/// Lets the user pick or make the folder in which the record of a browse window is filed. It ends with CMD_OK
/// once the record is saved.
class ZEBCategorizeDialog : public ZEBDialog {
public:
    explicit ZEBCategorizeDialog(ZEBRecBrowse& window);

    bool command(CommandId id) override;

private:
    QWidget* makeSidePanel(QWidget* parent);
    QWidget* makeButtonRow(QWidget* parent);
    void offerSaveIfSelected();
    void saveInSelectedFolder();

    ZEBRecBrowse& window_;
    ZEBItemSelectList* folders_;
};
