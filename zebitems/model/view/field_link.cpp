#include "zebitems/model/view/field_link.h"

#include "zebprog/core/check.h"

namespace {

/// In a check box's list source: the box chooses the default sub-record, and holds no value.
constexpr int defaultSubItemBit = 0x1;

/// Such check boxes each hold one bit of a field that they share.
bool IsGroupedCheckBox(const AControlDefSubItem& control) {
    return control.controlType == CONTROL_TYPE_CHECKBOX && control.linkedType != 0;
}

bool HasOtherViews(const AItemViewItem& view, const AItemDefItem& def) {
    if (def.recNum == 0) return false;
    const WithoutAutoLink withoutAutoLink;
    for (const auto& other : view.itemDef()->records()) {
        if (other->recNum != view.recNum && other->field<ZEBInt>(AItemViewItem::defNumField) == def.recNum)
            return true;
    }
    return false;
}

void SetRetired(AFieldDefSubItem& field, bool retired) {
    if ((field.markedForDeletion != 0) == retired) return;
    field.markedForDeletion = retired;
    field.saveChanges();
}

void Bind(AControlDefSubItem& control, FieldNum number) {
    if (std::exchange(control.fieldNum, number) != number) control.saveChanges();
}

/// The new field's number, or 0 when there is no room.
FieldNum AddFieldFor(AControlDefSubItem& control, AItemDefItem& def) {
    // A form shows a control of no type as a text, and a field of no type would drop what is typed there.
    if (control.boundType == FIELD_TYPE_HEADER) control.boundType = FIELD_TYPE_STRING;
    const AFieldDefSubItem* field = def.addField({.type = static_cast<FieldType>(control.boundType.value()),
                                                  .name = control.boundName,
                                                  .setting1 = control.boundSetting1,
                                                  .setting2 = control.boundSetting2,
                                                  .specialId = control.boundSpecialId});
    return field ? static_cast<FieldNum>(field->recNum) : 0;
}

}  // namespace

bool IsDataBound(const AControlDefSubItem& control) {
    switch (control.controlType.value()) {
        case CONTROL_TYPE_TEXT:
        case CONTROL_TYPE_CUSTOM_MLE:
        case CONTROL_TYPE_PUSHBUTTON:
        case CONTROL_TYPE_GROUPBOX:
        case CONTROL_TYPE_DISPLAY_FIELD:
        case CONTROL_TYPE_GRAPHIC_PUSHBUTTON:
        case CONTROL_TYPE_BITMAP:
        case CONTROL_TYPE_SEARCH_FIELD:
        case CONTROL_TYPE_SEARCH_COMBOBOX:
        case CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX:
        case CONTROL_TYPE_SEARCH_CHECKBOX:
        case CONTROL_TYPE_PRINT_CHECKBOX:
        case CONTROL_TYPE_SECTIONBOX: return false;
        case CONTROL_TYPE_CHECKBOX:
            return IsGroupedCheckBox(control) || (!(control.listSource & defaultSubItemBit) &&
                                                  control.specialControlId != showOnCalendarControlId);
        case CONTROL_TYPE_ITEM_SELECTLIST: return control.fieldNum != 0;
        default: return true;
    }
}

bool IsOwnView(const AItemViewItem& view, const AItemDefItem& def) {
    if (def.viewNum == 0 || def.viewNum == view.recNum) return true;
    const WithoutAutoLink withoutAutoLink;
    return !FetchItem<AItemViewItem>(def.viewNum.asRecNum());
}

ResultCode LinkFields(AItemViewItem& view, AItemDefItem& def) {
    if (IsOwnView(view, def)) {
        if (!view.name.isEmpty()) def.name = view.name;
        def.iconFile = view.iconFile;
        if (!HasOtherViews(view, def)) {
            for (AFieldDefSubItem& field : def.fieldDefs) SetRetired(field, true);
        }
    }

    // With no fields yet, the numbers that the controls bring along mean nothing in this type.
    const bool startsEmpty = def.fieldDefs.isEmpty();
    FieldNum groupField = 0;
    for (AControlDefSubItem& control : view.controls) {
        if (!IsDataBound(control)) {
            Bind(control, 0);
        } else if (control.fieldNum == 0 || (startsEmpty && IsDefinedField(control.fieldNum))) {
            const bool grouped = IsGroupedCheckBox(control);
            const FieldNum number = grouped && groupField != 0 ? groupField : AddFieldFor(control, def);
            if (number == 0) return RC_ARRAY_FULL;
            if (grouped) groupField = number;
            Bind(control, number);
        } else if (IsDefinedField(control.fieldNum)) {
            AFieldDefSubItem* field = def.fieldDefs.find(control.fieldNum.asRecNum());
            if (Check(field, "FieldDefItem != NULL")) SetRetired(*field, false);
        }
    }
    return RC_OK;
}

void CopyBoundFields(AItemViewItem& view, const AItemDefItem& def) {
    const ZEBRecDef* builtIn = def.isBuiltIn() ? ZEBRecDef::getItemDef(def.recNum) : nullptr;
    const auto find = [&](FieldNum number) -> std::optional<FieldDef> {
        if (builtIn && builtIn->fieldDef(number)) return *builtIn->fieldDef(number);
        const AFieldDefSubItem* stored = def.fieldDefs.find(number);
        return stored ? std::optional(stored->fieldDef()) : std::nullopt;
    };

    for (AControlDefSubItem& control : view.controls) {
        if (!IsDefinedField(control.fieldNum)) continue;
        const auto field = find(control.fieldNum);
        if (!Check(field, "FieldDefItem != NULL")) continue;
        control.boundType = field->type;
        control.boundName = field->name;
        control.boundSetting1 = field->setting1;
        control.boundSetting2 = field->setting2;
        control.boundSpecialId = field->specialId;
    }
}
