#pragma once

#include <memory>

#include "zebprog/ui/rec_view.h"

/// The dialog resources of the system's own records.
enum SystemFormId : int {
    ITEM_DEF_FORM_ID = 5120,
    DESIGN_ITEM_DEF_FORM_ID = 5121,
    ITEM_VIEW_FORM_ID = 5140,
    FIELD_DEF_FORM_ID = 5160,
    CONTROL_DEF_FORM_ID = 5180,
    VALUE_FORM_ID = 5260,
    FOLDER_ICON_FORM_ID = 5271,
    FOLDER_FORM_ID = 5290,
    FIELD_COLUMN_FORM_ID = 5440,
    INDEX_FORM_ID = 5450,
    INDEX_FIELD_FORM_ID = 5460,
    LINK_FORM_ID = 5480,
    RESERVED_FORM_ID = 5490,
    USER_FORM_ID = 5492,
    USER_FOLDER_FORM_ID = 5500,
    USER_ICON_FORM_ID = 5510,
};

/// The view factory of every system definition. Null, after a failed check, for an id that names no form.
std::unique_ptr<ZEBRecView> MakeSystemForm(ZEBModule* module, int resourceId, ZEBRecDef* def);

/// The form in which a designer edits item definitions: it offers the stored views by name.
std::unique_ptr<ZEBRecView> SetDesignItemView(ZEBModule* module, ZEBRecDef* def);
