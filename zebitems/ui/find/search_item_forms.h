#pragma once

#include <memory>

#include "zebprog/ui/rec_view.h"

/// The controls of a stored search's form, and of a condition's.
enum SearchFormControlId : int {
    AND_LIST_ID = 5416,
    ADD_AND_BUTTON_ID = 5417,
    OR_LIST_ID = 5418,
    ADD_OR_BUTTON_ID = 5421,
    CONDITION_FIELD_ID = 5424,
    CONDITION_COMMAND_ID = 5426,
    CONDITION_VALUE_ID = 5428,
    CONDITION_TYPE_ID = 5430,
};

// Their view factories.
std::unique_ptr<ZEBRecView> MakeSearchItemForm(ZEBModule* module, int resourceId, ZEBRecDef* def);
std::unique_ptr<ZEBRecView> MakeSearchConditionForm(ZEBModule* module, int resourceId, ZEBRecDef* def);
