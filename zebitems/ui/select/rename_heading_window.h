/*
 * Declares a small dialog that edits one text: the constructor takes the current name, and name()
 * reads the edited one afterwards.
 */
#pragma once

#include "zebprog/ui/dialog.h"

class ZEBEntryField;

inline constexpr int RENAME_HEADING_WINDOW_ID = 5400;
inline constexpr int HEADING_NAME_LABEL_ID = 5401;
inline constexpr int HEADING_NAME_FIELD_ID = 5402;

/// Asks for a folder's new name.
class ZEBRenameHeadingWindow : public ZEBEntryWindow {
public:
    ZEBRenameHeadingWindow(QWidget* owner, const ZEBString& name);

    ZEBString name() const;

private:
    ZEBEntryField* name_;
};
