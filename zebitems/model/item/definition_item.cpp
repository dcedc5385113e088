/*
 * Ties the records that define item types, and the field definitions within them, to C++ members,
 * and saves such definitions. MakeMasterItemDef describes the definition record itself and
 * attaches the description of its array elements from MakeFieldDefSubItemDef.
 * AFieldDefSubItem::fieldDef and AItemDefItem::addField convert between a stored field and a
 * FieldDef. Saving a definition also drops the loaded one, so that the next request builds it from
 * the new record.
 */
#include "zebitems/model/item/definition_item.h"

#include "zebdb/transaction.h"
#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/form_ids.h"
#include "zebitems/model/item/numbered_name.h"
#include "zebitems/model/text/data_strings.h"
#include "zebprog/core/check.h"

namespace {

std::unique_ptr<ZEBSubRecDef> MakeFieldDefSubItemDef(ZEBModule* module) {
    using Rec = AFieldDefSubItem;
    auto def = std::make_unique<ZEBSubItemDef>(
        RecDefInfo{.module = module, .prototype = MakeRec<Rec>(), .viewResId = FIELD_DEF_FORM_ID});
    // Each call links a field number to its stored type and to the member that holds its value.
    def->setField(Rec::typeField, {FIELD_TYPE_INT}, &Rec::type);
    def->setField(Rec::nameField, {FIELD_TYPE_STRING}, &Rec::name);
    def->setField(Rec::setting1Field, {FIELD_TYPE_INT}, &Rec::setting1);
    def->setField(Rec::setting2Field, {FIELD_TYPE_INT}, &Rec::setting2);
    def->setField(Rec::specialIdField, {FIELD_TYPE_INT}, &Rec::specialId);
    def->setField(Rec::markedField, {FIELD_TYPE_INT}, &Rec::markedForDeletion);
    def->dataStringFunction = MakeDataStringForFieldDefinition;
    def->finishInit();
    return def;
}

}  // namespace

RecPtr<> AFieldDefSubItem::newInstance() const {
    return MakeRec<AFieldDefSubItem>();
}

// The reverse of AItemDefItem::addField; a member added to FieldDef has to be carried over in
// both. Any mark other than 0 makes the field retired.
FieldDef AFieldDefSubItem::fieldDef() const {
    return {.type = static_cast<FieldType>(type.value()),
            .name = name,
            .setting1 = setting1,
            .setting2 = setting2,
            .specialId = specialId,
            .retired = markedForDeletion != 0};
}

RecPtr<> AItemDefItem::newInstance() const {
    return MakeRec<AItemDefItem>();
}

AFieldDefSubItem* AItemDefItem::addField(const FieldDef& field) {
    AFieldDefSubItem* added = fieldDefs.addNew();
    // When no element could be added the caller gets null and nothing has been filled in.
    if (!added) return nullptr;
    added->type = field.type;
    added->name = field.name;
    added->setting1 = field.setting1;
    added->setting2 = field.setting2;
    added->specialId = field.specialId;
    added->markedForDeletion = field.retired;
    return added;
}

ResultCode AItemDefItem::save() {
    if (!Check(recType() != anyType, "recType() != anyType")) return RC_REFUSED;

    // The transaction spans both the saving and the dropping of the loaded definition. A failed
    // save returns before commit(), with no callbacks registered.
    ZEBTransaction transaction(*db());
    if (const ResultCode result = SaveWithNumberedName(*this, name, "Definition #"); result != RC_OK)
        return result;

    // Built-in types and moduleType keep their loaded definitions.
    if (!IsBuiltInType(recNum) && recNum != moduleType) {
        // This thread must see the new definition at once. Until the transaction ends other threads load the
        // old one, and if it is undone this thread has loaded one that never was.
        const auto drop = [type = recNum] { ZEBRecDef::setItemDefList(type, nullptr); };
        // It runs now for this thread and again at the end, whichever way the transaction goes,
        // because a definition may have been loaded in between.
        drop();
        transaction.onCommit(drop);
        transaction.onRollback(drop);
    }
    return transaction.commit();
}

RecPtr<> AReservedItem::newInstance() const {
    return MakeRec<AReservedItem>();
}

std::unique_ptr<ZEBItemDef> MakeMasterItemDef(ZEBModule* module, RecType type, ZEBDb* db,
                                              int noIndexControl) {
    using Rec = AItemDefItem;
    auto def = std::make_unique<ZEBItemDef>(RecDefInfo{.module = module,
                                                       .type = type,
                                                       .name = "Item Definition",
                                                       .prototype = MakeRec<Rec>(),
                                                       .viewResId = ITEM_DEF_FORM_ID},
                                            db);
    def->setRecTypeField();
    def->setField(Rec::nameField, {FIELD_TYPE_STRING}, &Rec::name);
    def->setField(Rec::viewNumField, {FIELD_TYPE_RECNUM}, &Rec::viewNum);
    def->setField(Rec::iconFileField, {FIELD_TYPE_STRING}, &Rec::iconFile);
    def->setField(Rec::dataStringIdField, {FIELD_TYPE_INT}, &Rec::dataStringId);
    def->setField(Rec::fieldDefsField, {FIELD_TYPE_ARRAY}, &Rec::fieldDefs);
    def->setField(Rec::extraField, {FIELD_TYPE_INT}, &Rec::extra);
    // The array's elements are records with fields of their own, so they need this second
    // definition, made for the same module.
    def->setElementDef(Rec::fieldDefsField, MakeFieldDefSubItemDef(module));
    def->dataStringFunction = MakeDataStringFromSecondField;
    // This comes after the fields and the element definition have been set. The caller's
    // noIndexControl is handed on here.
    def->finishInit(noIndexControl);
    return def;
}

// Apart from the record type field this type sets up no fields, so it needs no member mapping.
std::unique_ptr<ZEBItemDef> MakeReservedItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    auto def = std::make_unique<ZEBItemDef>(RecDefInfo{.module = module,
                                                       .type = type,
                                                       .name = "Reserved",
                                                       .prototype = MakeRec<AReservedItem>(),
                                                       .viewResId = RESERVED_FORM_ID},
                                            db);
    def->setRecTypeField();
    def->finishInit();
    return def;
}

ZEBString MakeDataStringForFieldDefinition(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    ZEBString name = rec.field<ZEBString>(AFieldDefSubItem::nameField);
    if (name.isEmpty()) name = ZEBString("<Field #%1>").arg(rec.recNum);
    if (rec.field<ZEBInt>(AFieldDefSubItem::markedField) != 0) name.prepend("Marked For Deletion: ");
    return name + " (" +
           ZEBFunctionOptions::getFieldTypeName(rec.field<ZEBInt>(AFieldDefSubItem::typeField)) + ")";
}
