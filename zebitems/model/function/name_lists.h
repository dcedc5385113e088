#pragma once

#include <cstdint>
#include <vector>

#include "zebprog/core/field_type.h"
#include "zebprog/core/text.h"

/// A choice offered to the user, with the value that it stands for.
struct NamedValue {
    ZEBString text;
    std::int32_t value = 0;

    bool operator==(const NamedValue&) const = default;
};
using NamedValues = std::vector<NamedValue>;

// What the lists of the system's vocabularies offer, in the order in which they show it. A leading entry such
// as "<None>" is the list loader's to add.

/// The comparisons that suit a field of that type; all of them for FIELD_TYPE_HEADER.
NamedValues SearchCommandEntries(FieldType fieldType = FIELD_TYPE_HEADER);
NamedValues CommandEntries();
NamedValues FieldTypeEntries();
NamedValues ControlTypeEntries();
NamedValues SpecialControlIdEntries();
NamedValues SpecialFieldIdEntries();
/// `withFormFunctions` adds the two that only a button on a form can run.
NamedValues FunctionEntries(bool withFormFunctions);
NamedValues DataStringEntries();
