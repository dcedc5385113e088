#include "zebitems/model/view/control_def.h"

#include "zebitems/model/item/form_ids.h"
#include "zebitems/model/view/view_item.h"
#include "zebprog/core/check.h"

AControlDefSubItem* CurControlDefSubItem = nullptr;

namespace {

template <class Rec>
std::unique_ptr<ZEBSubRecDef> StartDef(ZEBModule* module, RecType type, int formId) {
    return std::make_unique<ZEBSubItemDef>(
        RecDefInfo{.module = module, .type = type, .prototype = MakeRec<Rec>(), .viewResId = formId});
}

/// The type of the sub-records in the array that the control is bound to, or 0.
RecType ListedType(const AControlDefSubItem& control) {
    const auto* view = dynamic_cast<const AItemViewItem*>(control.ownerRec());
    const ZEBRecDef* def =
        view && view->defNum != 0 ? ZEBRecDef::getItemDef(view->defNum.asRecNum()) : nullptr;
    const FieldDef* field = def ? def->fieldDef(control.fieldNum) : nullptr;
    // A control that is still being designed has no field yet, only its description.
    return field ? field->setting2 : control.boundSetting2.value();
}

FieldNum FieldNamed(const ZEBRecDef* def, const ZEBString& name) {
    for (FieldNum number = 1; def && number <= def->numFields(); ++number) {
        if (!name.isEmpty() && SameText(def->fieldDef(number)->name, name)) return number;
    }
    return 0;
}

}  // namespace

RecPtr<> AValueSubItem::newInstance() const {
    return MakeRec<AValueSubItem>();
}

RecPtr<> AFieldColumnInfoSubItem::newInstance() const {
    return MakeRec<AFieldColumnInfoSubItem>();
}

RecPtr<> AControlDefSubItem::newInstance() const {
    return MakeRec<AControlDefSubItem>();
}

ZEBIntArray AControlDefSubItem::loadValuesIntoFieldArray() const {
    if (values.isEmpty()) return {};
    const RecType listedType = ListedType(*this);
    const ZEBRecDef* listed = listedType ? ZEBSubRecDef::find(listedType) : nullptr;

    ZEBIntArray fields;
    for (const AValueSubItem& value : values) {
        const FieldNum number = value.text.toInt() > 0 ? value.text.toInt() : FieldNamed(listed, value.text);
        if (Check(number != 0, "FieldNum != 0")) fields.push_back(number);
    }
    return fields;
}

ZEBString MakeDataStringForControlDefinition(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    ZEBString name = rec.field<ZEBString>(AControlDefSubItem::nameField);
    if (name.isEmpty()) name = ZEBString("<Control #%1>").arg(rec.recNum);
    const auto type = rec.field<ZEBInt>(AControlDefSubItem::controlTypeField);
    return name + " (" + ZEBFunctionOptions::getControlTypeName(type) + ")";
}

std::unique_ptr<ZEBSubRecDef> MakeControlSubItemDef(ZEBModule* module, RecType type) {
    using Rec = AControlDefSubItem;
    const FieldDef integer{FIELD_TYPE_INT};
    const FieldDef text{FIELD_TYPE_STRING};
    const FieldDef copiedInteger{.type = FIELD_TYPE_INT, .stored = false};
    const FieldDef copiedText{.type = FIELD_TYPE_STRING, .stored = false};

    auto def = StartDef<Rec>(module, type, CONTROL_DEF_FORM_ID);
    def->setField(Rec::controlTypeField, integer, &Rec::controlType);
    def->setField(Rec::nameField, text, &Rec::name);
    def->setField(Rec::xField, integer, &Rec::x);
    def->setField(Rec::yField, integer, &Rec::y);
    def->setField(Rec::widthField, integer, &Rec::width);
    def->setField(Rec::heightField, integer, &Rec::height);
    def->setField(Rec::fieldNumField, integer, &Rec::fieldNum);
    def->setField(Rec::textField, text, &Rec::text);
    def->setField(Rec::functionOptionsField, {FIELD_TYPE_CUSTOM}, &Rec::functionOptions);
    def->setField(Rec::listSourceField, integer, &Rec::listSource);
    def->setField(Rec::linkedTypeField, integer, &Rec::linkedType);
    def->setField(Rec::controlOptionField, integer, &Rec::controlOption);
    def->setField(Rec::specialControlIdField, integer, &Rec::specialControlId);
    def->setField(Rec::valuesField, {FIELD_TYPE_ARRAY}, &Rec::values);
    def->setField(Rec::boundTypeField, copiedInteger, &Rec::boundType);
    def->setField(Rec::boundNameField, copiedText, &Rec::boundName);
    def->setField(Rec::boundSetting1Field, copiedInteger, &Rec::boundSetting1);
    def->setField(Rec::boundSetting2Field, copiedInteger, &Rec::boundSetting2);
    def->setField(Rec::boundSpecialIdField, copiedInteger, &Rec::boundSpecialId);
    def->setField(Rec::fontNameField, text, &Rec::fontName);
    def->setField(Rec::pointSizeField, integer, &Rec::pointSize);
    def->setField(Rec::extraNameField, text, &Rec::extraName);
    def->setField(Rec::columnsField, {FIELD_TYPE_ARRAY}, &Rec::columns);
    def->setField(Rec::extraText1Field, text, &Rec::extraText1);
    def->setField(Rec::extraText2Field, text, &Rec::extraText2);
    def->setField(Rec::sectionDefaultTypeField, {FIELD_TYPE_RECNUM}, &Rec::sectionDefaultType);
    def->setElementDef(Rec::valuesField, MakeValueSubItemDef(module, 0));
    def->setElementDef(Rec::columnsField, MakeFieldColumnInfoDef(module, 0));
    def->dataStringFunction = MakeDataStringForControlDefinition;
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBSubRecDef> MakeValueSubItemDef(ZEBModule* module, RecType type) {
    using Rec = AValueSubItem;
    auto def = StartDef<Rec>(module, type, VALUE_FORM_ID);
    def->setField(Rec::textField, {FIELD_TYPE_STRING}, &Rec::text);
    def->setField(Rec::handleField, {FIELD_TYPE_INT}, &Rec::handle);
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBSubRecDef> MakeFieldColumnInfoDef(ZEBModule* module, RecType type) {
    using Rec = AFieldColumnInfoSubItem;
    auto def = StartDef<Rec>(module, type, FIELD_COLUMN_FORM_ID);
    def->setField(Rec::widthField, {FIELD_TYPE_INT}, &Rec::width);
    def->setField(Rec::headingField, {FIELD_TYPE_STRING}, &Rec::heading);
    def->setField(Rec::fieldNumField, {FIELD_TYPE_INT}, &Rec::fieldNum);
    def->setField(Rec::dataStringIdField, {FIELD_TYPE_INT}, &Rec::dataStringId);
    def->finishInit();
    return def;
}
