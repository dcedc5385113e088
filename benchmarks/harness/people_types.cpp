#include "benchmarks/harness/people_types.h"

#include "benchmarks/harness/bench.h"
#include "zebdb/database.h"
#include "zebdb/transaction.h"
#include "zebitems/model/function/function_ids.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/field_ids.h"

namespace {

constexpr auto nameIndexName = "Names";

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

RecType DefineType(const char* name, int dataStringId, const auto& textFields,
                   std::initializer_list<FieldDef> arrays = {}) {
    const auto def = NewItem<AItemDefItem>(itemDefType);
    def->name = name;
    def->dataStringId = dataStringId;
    for (const auto& text : textFields)
        def->addField({.type = FIELD_TYPE_STRING, .name = text.name, .specialId = text.specialId});
    for (const FieldDef& array : arrays) def->addField(array);
    Require(def->save() == RC_OK, "saving a definition");
    return def->recNum;
}

void Write(const auto& plain, ZEBRec& rec, const auto& fields) {
    for (const auto& field : fields) {
        if (!rec.setField(rec.findSpecialFieldNum(field.specialId), plain.*field.member))
            Require(false, ZEBString("setting the field ") + field.name);
    }
}

void Read(auto& plain, const ZEBRec& rec, const auto& fields) {
    for (const auto& field : fields) plain.*field.member = rec.getSpecialField(field.specialId);
}

}  // namespace

void SetUpPeopleTypes() {
    ZEBTransaction transaction(*ItemDb());
    for (RecNum number = ItemDb()->numRecs(); number < reserved56; ++number)
        Require(NewItem(reservedType)->save() == RC_OK, "reserving the system's numbers");
    const ZEBInt phone = DefineType("Phone", makeDataStringForPhoneFunction, phoneFields);
    const ZEBInt address = DefineType("Address", makeDataStringForAddressFunction, addressFields);
    DefineType("Individual", makeDataStringForIndividualFunction, personFields,
               {{.type = FIELD_TYPE_ARRAY, .name = "Phones", .setting2 = phone},
                {.type = FIELD_TYPE_ARRAY, .name = "Addresses", .setting2 = address}});
    Require(transaction.commit() == RC_OK, "storing the types");
}

void AddNameIndex() {
    const ZEBItemDef& individual = *PeopleTypes().individual;
    const auto index = NewItem<AIndexItem>(indexType);
    index->name = nameIndexName;
    index->indexedType = individual.type();
    for (const int specialId : {lastNameFieldId, firstNameFieldId})
        index->keyFields.addNew()->fieldNum = individual.findSpecialFieldNum(specialId);
    Require(index->save() == RC_OK, "saving the name index");
}

PeopleTypes::PeopleTypes()
    : individual(ZEBItemDef::find(ZEBItemDef::getDefType("Individual"))),
      phone(ZEBItemDef::getDefType("Phone")),
      address(ZEBItemDef::getDefType("Address")),
      lastNameField(individual ? individual->findSpecialFieldNum(lastNameFieldId) : 0) {
    Require(lastNameField && phone && address, "finding the people's types");
}

int PeopleTypes::nameIndex() const {
    const auto index = FindIndexItemGivenName(nameIndexName);
    return index ? FindIndexNumGivenRecNum(individual->db(), index->recNum) : 0;
}

RecPtr<ZEBItem> PeopleTypes::toRecord(const Person& person) const {
    auto record = individual->getItem(newItem);
    Write(person, *record, personFields);
    for (const auto& one : person.phones) Write(one, *record->findRecArray(phone)->addNew(), phoneFields);
    for (const auto& one : person.addresses)
        Write(one, *record->findRecArray(address)->addNew(), addressFields);
    return record;
}

Person PeopleTypes::toPerson(const ZEBItem& record) const {
    Person person{.number = record.recNum};
    Read(person, record, personFields);
    for (const auto& sub : *record.findRecArray(phone)) Read(person.phones.emplace_back(), sub, phoneFields);
    for (const auto& sub : *record.findRecArray(address))
        Read(person.addresses.emplace_back(), sub, addressFields);
    return person;
}
