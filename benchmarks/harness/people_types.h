#pragma once

#include "benchmarks/harness/person.h"
#include "zebitems/model/item/item_def.h"

/// The starter data's contact types in the database that is open, found by name. Their fields are found by
/// special id.
class PeopleTypes {
public:
    PeopleTypes();

    ZEBItemDef* individual;
    RecType phone;
    RecType address;
    FieldNum lastNameField;
    /// The number by which searches know the index on the last name.
    int nameIndex() const;

    /// An unsaved record with the person's values.
    RecPtr<ZEBItem> toRecord(const Person& person) const;
    Person toPerson(const ZEBItem& record) const;
};
