/*
 * Translates between the plain Person and the records of the item database. Three tables pair each
 * text member with the special id of its field, and Write and Read walk through them in either
 * direction. toRecord and toPerson apply the tables to the person and to each phone and address in
 * its sub-records. The types are looked up once on construction, so an object belongs to the
 * database that was open then.
 */
#include "benchmarks/harness/people_types.h"

#include "benchmarks/harness/bench.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/text/field_text.h"

namespace {

constexpr auto nameIndexName = "LastName";

// The pointer to a member lets one loop serve persons, phones and addresses alike. `name` is used
// only in the message of a failure.
template <class Plain>
struct TextField {
    const char* name;
    int specialId;
    ZEBString Plain::*member;
};

constexpr TextField<Person> personFields[] = {
    {"Title", titleFieldId, &Person::title},
    {"First Name", firstNameFieldId, &Person::first},
    {"Middle Name", middleNameFieldId, &Person::middle},
    {"Last Name", lastNameFieldId, &Person::last},
    {"Suffix", suffixFieldId, &Person::suffix},
    {"Job Title", jobTitleFieldId, &Person::jobTitle},
    {"Department", departmentFieldId, &Person::department},
    {"Note", noteFieldId, &Person::note},
};
// "Number" has the same special id as "Street" below. They do not clash, since an id is looked up
// within the phone or address record at hand.
constexpr TextField<Person::Phone> phoneFields[] = {
    {"Type", typeFieldId, &Person::Phone::kind},
    {"Number", iconTextFieldId, &Person::Phone::number},
};
constexpr TextField<Person::Address> addressFields[] = {
    {"Type", addressTypeFieldId, &Person::Address::kind},
    {"Street", iconTextFieldId, &Person::Address::street},
    {"City", cityFieldId, &Person::Address::city},
    {"State", stateFieldId, &Person::Address::state},
    {"Zip Code", zipCodeFieldId, &Person::Address::zip},
};

// The field number is looked up in each record, and the text is turned into the field's internal
// value before it is set.
void Write(const auto& plain, ZEBRec& rec, const auto& fields) {
    for (const auto& field : fields) {
        const FieldNum number = rec.findSpecialFieldNum(field.specialId);
        // The message is put together only after a failure. Passing it straight to Require would
        // build a string for every field of 100'000 people.
        if (!rec.setField(number, GetInternalValueForField(rec, number, plain.*field.member)))
            Require(false, ZEBString("setting the field ") + field.name);
    }
}

void Read(auto& plain, const ZEBRec& rec, const auto& fields) {
    // The dot binds more tightly than .*, so this reads field.member first and then applies it to
    // `plain`.
    for (const auto& field : fields) plain.*field.member = rec.getSpecialField(field.specialId);
}

}  // namespace

// lastNameField is initialized after `individual`, on which it depends. If that type is missing it
// becomes 0, and the check below fails the case instead of following a null pointer.
PeopleTypes::PeopleTypes()
    : individual(ZEBItemDef::find(ZEBItemDef::getDefType("Individual"))),
      phone(ZEBItemDef::getDefType("Phone")),
      address(ZEBItemDef::getDefType("Address")),
      lastNameField(individual ? individual->findSpecialFieldNum(lastNameFieldId) : 0) {
    Require(lastNameField && phone && address, "finding the people's types");
}

// Goes from the name to the index item and from its record number to the index number. It gives 0
// when there is no such index.
int PeopleTypes::nameIndex() const {
    const auto index = FindIndexItemGivenName(nameIndexName);
    return index ? FindIndexNumGivenRecNum(individual->db(), index->recNum) : 0;
}

// The person's number is not carried over, because the database assigns one when the record is
// saved.
RecPtr<ZEBItem> PeopleTypes::toRecord(const Person& person) const {
    auto record = individual->getItem(newItem);
    Write(person, *record, personFields);
    // Each phone gets a new sub-record, in the order of the list; a person without phones adds
    // none.
    for (const auto& one : person.phones) Write(one, *record->findRecArray(phone)->addNew(), phoneFields);
    for (const auto& one : person.addresses)
        Write(one, *record->findRecArray(address)->addNew(), addressFields);
    return record;
}

Person PeopleTypes::toPerson(const ZEBItem& record) const {
    Person person{.number = record.recNum};
    Read(person, record, personFields);
    // emplace_back gives a reference to the new, empty phone, which Read fills in place.
    for (const auto& sub : *record.findRecArray(phone)) Read(person.phones.emplace_back(), sub, phoneFields);
    for (const auto& sub : *record.findRecArray(address))
        Read(person.addresses.emplace_back(), sub, addressFields);
    return person;
}
