/*
 * Gives each built-in role that a field can play a number of its own, separate from the field's
 * number in its definition. Each value is written out because stored definitions refer to it:
 * changing or reusing one would give existing fields another role, so a new role needs an unused
 * number.
 */
#pragma once

#include <cstdint>

#include "zebprog/core/field_type.h"

/// Marks a field for a built-in role, as iconTextFieldId does. Stored.
enum SpecialFieldId : std::int32_t {
    businessNameFieldId = 100,
    titleFieldId = 101,
    firstNameFieldId = 102,
    middleNameFieldId = 103,
    lastNameFieldId = 104,
    suffixFieldId = 105,
    jobTitleFieldId = 106,
    itemTypeFieldId = 107,
    anyTextFieldId = 108,
    searchResultsFieldId = 109,
    linkedRecNumFieldId = 110,
    recNumFieldId = 111,
    fieldNameFieldId = 112,
    departmentFieldId = 113,
    addressTypeFieldId = 114,
    addressFieldId = 115,
    cityFieldId = 116,
    stateFieldId = 117,
    zipCodeFieldId = 118,
    startTimeFieldId = 119,
    endTimeFieldId = 120,
    durationFieldId = 121,
    searchValueFieldId = 122,
    countryFieldId = 123,
    fileExecuteFieldId = 124,
    typeFieldId = 125,
    completedFieldId = 126,
    dateFieldId = 127,
    timeFieldId = 128,
    frequencyFieldId = 129,
    personFieldId = 130,
    noteFieldId = 131,
    addressOptionsFieldId = 132,
};
