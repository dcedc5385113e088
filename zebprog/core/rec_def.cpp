/*
 * Builds the description of a record type and makes records from it. Declarations fill a table
 * where field number n sits at index n - 1, and the lookups by name and by role read that table. A
 * field has to be declared before it can take an element definition. finishInit() comes last and
 * binds the prototype to the finished definition; constructRec() binds each new instance in the
 * same way.
 */
#include "zebprog/core/rec_def.h"

#include "zebprog/core/check.h"

ZEBRecDef::ZEBRecDef(RecDefInfo info) : info_(std::move(info)) {}

ZEBRecDef::~ZEBRecDef() = default;

void ZEBRecDef::setField(FieldNum number, FieldDef field) {
    setField(number, std::move(field), nullptr);
}

void ZEBRecDef::setField(FieldNum number, FieldDef field, std::function<FieldRef(ZEBRec&)> access) {
    if (!Check(number >= 1, "number >= 1")) return;
    // Declaring field 5 first also creates 1 to 4, with the default type FIELD_TYPE_HEADER.
    // Declaring a number again replaces its definition and access but keeps its element
    // definition.
    if (number > numFields()) fields_.resize(number);
    fields_[number - 1].def = std::move(field);
    fields_[number - 1].access = std::move(access);
}

void ZEBRecDef::setElementDef(FieldNum number, std::unique_ptr<ZEBSubRecDef> def) {
    if (Check(fieldDef(number), "fieldDef(number) != NULL")) fields_[number - 1].elementDef = std::move(def);
}

void ZEBRecDef::setPseudoFieldName(FieldNum number, const ZEBString& name) {
    pseudoFieldNames_[number] = name;
}

ResultCode ZEBRecDef::finishInit() {
    if (!Check(info_.prototype, "prototype != NULL")) return RC_NOT_FOUND;
    info_.prototype->setItemDefAndInitItem(this);
    return RC_OK;
}

ZEBSubRecDef* ZEBRecDef::ownElementDef(FieldNum number) const {
    return fieldDef(number) ? fields_[number - 1].elementDef.get() : nullptr;
}

std::optional<ZEBString> ZEBRecDef::getFieldName(FieldNum number) const {
    if (number == FIELD_NUM_RECNUM) return "Record Number";
    if (const FieldDef* field = fieldDef(number))
        return field->name.isEmpty() ? "Field#" + ZEBString::number(number) : field->name;
    const auto pseudo = pseudoFieldNames_.find(number);
    return pseudo != pseudoFieldNames_.end() ? std::optional(pseudo->second) : std::nullopt;
}

FieldNum ZEBRecDef::findSpecialFieldNum(int specialId) const {
    // 0 is the default role of a field, so a search for it would find an ordinary field.
    if (specialId == 0) return 0;
    // A retired field keeps its role only until another field takes it over.
    FieldNum retired = 0;
    // With the role on retired field 2 and on field 5 in use, the answer is 5. With 2 and 4 both
    // retired, it is 2.
    for (FieldNum number = 1; number <= numFields(); ++number) {
        const FieldDef& field = fields_[number - 1].def;
        if (field.specialId != specialId) continue;
        if (!field.retired) return number;
        if (retired == 0) retired = number;
    }
    return retired;
}

RecPtr<> ZEBRecDef::constructRec() {
    auto rec = prototype().newInstance();
    rec->setItemDefAndInitItem(this);
    return rec;
}

ZEBSubRecDef* ZEBSubRecDef::find(RecType type) {
    ZEBRecDef* def = getItemDef(type, true);
    // The test guards the cast: a definition set for a main record type serves both kinds of
    // request and can turn up here.
    return def && def->isSubDef() ? static_cast<ZEBSubRecDef*>(def) : nullptr;
}
