#pragma once

#include <optional>

#include "zebitems/model/search/field_match.h"
#include "zebprog/core/rec.h"

class ZEBSearchItem;

// A condition whose value is no value of its field's type is met by no record. These say so before a search
// runs, so that the user is told, rather than shown nothing.

/// What the field of `type` takes in a condition, for telling the user: "a whole number such as 1; a ticked
/// box is 1". In the display form a number field takes the entries of its value list, or the names of the
/// records that it lists.
ZEBString ConditionValueForm(RecType type, FieldNum field, FieldText form = FieldText::display);

/// ConditionValueForm() when `value`, in that form, does not suit the field; otherwise, and for a type or a
/// field that does not exist, nullopt.
std::optional<ZEBString> ConditionValueFault(RecType type, FieldNum field, const ZEBString& value,
                                             FieldText form = FieldText::display);

/// The form in which a stored condition's value is read: only equality can look a name up, since "greater
/// than Home" means nothing as the number of a list's entry.
FieldText StoredConditionForm(SearchOp op);

/// For the first condition of `item` that no record can meet for its value, the message that tells the user
/// which and why; nullopt when there is none.
std::optional<ZEBString> StoredSearchFault(const ZEBSearchItem& item);
