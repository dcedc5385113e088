#pragma once

#include <cstdint>
#include <vector>

#include "zebprog/core/field_type.h"
#include "zebprog/core/text.h"

/// A choice offered to the user, with the value that it stands for.
struct ListEntry {
    ZEBString text;
    std::int32_t value = 0;

    bool operator==(const ListEntry&) const = default;
};
using ListEntries = std::vector<ListEntry>;

// What the lists of the system's vocabularies offer, in the order in which they show it. A leading entry such
// as "<None>" is the list loader's to add.

/// The comparisons that suit a field of that type; all of them for FIELD_TYPE_HEADER.
ListEntries SearchCommandEntries(FieldType fieldType = FIELD_TYPE_HEADER);
ListEntries CommandEntries();
ListEntries FieldTypeEntries();
ListEntries ControlTypeEntries();
ListEntries SpecialControlIdEntries();
ListEntries SpecialFieldIdEntries();
/// `withFormFunctions` adds the two that only a button on a form can run.
ListEntries FunctionEntries(bool withFormFunctions);
ListEntries DataStringEntries();
