// The type of a design, and the fields that its controls show.
#include <algorithm>

#include "zebdesign/editor/control_kinds.h"
#include "zebdesign/editor/design.h"
#include "zebdesign/editor/form_layout.h"
#include "zebitems/model/view/field_link.h"

namespace {

using Control = Design::Control;

// Pseudo-fields count down from here: fieldsFor tries -10, -11 and so on, and stops at the first
// number without a name. A gap in the numbering would hide the ones after it.
constexpr FieldNum firstPseudoField = -10;

// Null for anyType, which has no single definition, so callers test the result before they look up
// a field.
const ZEBRecDef* FindDef(RecType type) {
    return type == anyType ? nullptr : ZEBRecDef::getItemDef(type);
}

FieldDef FieldCopyOf(const Control& control) {
    return {.type = static_cast<FieldType>(control.boundType.value()),
            .name = control.boundName,
            .setting1 = control.boundSetting1,
            .setting2 = control.boundSetting2,
            .specialId = control.boundSpecialId};
}

// Writes all five copied members at once. A member that the caller leaves out of `field` is
// therefore reset to its default, not kept.
void SetFieldCopy(Control& control, const FieldDef& field) {
    control.boundType = field.type;
    control.boundName = field.name;
    control.boundSetting1 = field.setting1;
    control.boundSetting2 = field.setting2;
    control.boundSpecialId = field.specialId;
}

ZEBString FieldName(RecType type, FieldNum number) {
    const ZEBRecDef* def = FindDef(type);
    return def ? def->getFieldName(number).value_or("") : ZEBString();
}

}  // namespace

// A report keeps its type in `options`, a form in `defNum`.
RecType Design::type() const {
    return (view_->isReport() ? view_->options : view_->defNum).asRecNum();
}

void Design::setType(RecType type) {
    for (Control& control : view_->controls) {
        // A field number means something only within one type, so bindings to the old type's
        // fields are dropped. Controls in a section with a type of its own keep theirs, because
        // that type does not change here.
        const Control* section = SectionOf(*view_, control);
        if (IsDefinedField(control.fieldNum) && (!section || section->sectionDefaultType == 0))
            control.fieldNum = 0;
    }
    view_->defNum = type;
    // The cached definition, the edited field numbers and the pending data string all belong to
    // the old type. If they stayed, prepareDefinition would apply them to the new one.
    view_->defItem.reset();
    view_->iconFile.clear();
    editedFields_.clear();
    dataStringId_.reset();
    if (view_->isReport()) {
        view_->options = type;
    } else {
        view_->definition();
    }
}

// In a report the type depends on where the control lies, judged by its centre, so moving a
// control into another section can change the fields it is offered.
RecType Design::typeAt(const Control& control) const {
    return view_->isReport() ? view_->findDefaultRecTypeForPointInSection(control.rect().center()) : type();
}

bool Design::editsFields() const {
    return !view_->isReport() && view_->definition() && !view_->definition()->isBuiltIn();
}

bool Design::definesType() const {
    return editsFields() && IsOwnView(*view_, *view_->definition());
}

ZEBInt Design::dataStringId() const {
    // The argument of value_or is evaluated even when a choice is pending, so the view must have a
    // definition.
    return dataStringId_.value_or(view_->definition()->dataStringId);
}

NamedValues Design::fieldsFor(const Control& control) const {
    const ZEBRecDef* def = FindDef(typeAt(control));
    const std::vector<FieldType>& suitable = KindOf(*view_, control).fieldTypes;
    const auto suits = [&](FieldType type) { return std::ranges::find(suitable, type) != suitable.end(); };

    NamedValues fields;
    for (FieldNum number = 1; def && number <= def->numFields(); ++number) {
        const FieldDef& field = *def->fieldDef(number);
        const bool hidden = field.retired && view_->isReport();
        // The control's present field is listed even if it is retired or of an unsuitable type;
        // otherwise the choice could not show what is bound now. Retired fields are offered on
        // forms but not on reports.
        if (number != control.fieldNum && (hidden || !suits(field.type))) continue;
        // Binding a retired field again brings back the values that records still have in it.
        fields.push_back({*def->getFieldName(number) + (field.retired ? " (removed)" : ""), number});
    }
    for (FieldNum number = firstPseudoField; def && suits(FIELD_TYPE_STRING); --number) {
        const auto name = def->getFieldName(number);
        if (!name) break;
        fields.push_back({*name, number});
    }
    return fields;
}

const Control* Design::controlFor(FieldNum number) const {
    return view_->controls.findIf([number](const Control& control) { return control.fieldNum == number; });
}

void Design::bind(Control& control, FieldNum number) {
    // Type and caption are read before anything is overwritten, because the test below compares
    // the caption with the old field's name. A label "Phone" on the field "Phone" becomes "Fax"
    // when bound to "Fax", but "Home phone" stays.
    const RecType shown = typeAt(control);
    const ZEBString captionBefore = caption(control);
    // A label that the user has not worded follows the field.
    const bool follows =
        IsOfferedCaption(captionBefore) || captionBefore == FieldName(shown, control.fieldNum);

    const ZEBRecDef* def = FindDef(shown);
    // Unsaved edits of a field live only in the copies that its controls hold, so an edited field
    // is copied from such a control and not from the definition.
    const Control* twin = editedFields_.contains(number) ? controlFor(number) : nullptr;
    if (twin) {
        SetFieldCopy(control, FieldCopyOf(*twin));
    } else if (def && def->fieldDef(number)) {
        SetFieldCopy(control, *def->fieldDef(number));
    } else {
        // With no field to copy, the control keeps its type and sub-record type but loses the old
        // name, first setting and role.
        SetFieldCopy(control, {.type = FieldCopyOf(control).type, .setting2 = control.boundSetting2});
    }
    control.fieldNum = number;
    if (number == 0) return;
    if (follows && !captionBefore.isEmpty()) setCaption(control, FieldName(shown, number));
    if (view_->isReport()) control.name = FieldName(shown, number);
}

// Takes the first offered field that no control prints yet. The same number under another record
// type is a different field and does not count. If all are printed, the control stays as it is.
void Design::bindToUnprintedField(Control& control) {
    for (const auto& [name, number] : fieldsFor(control)) {
        const bool printed = view_->controls.findIf([&, field = number](const Control& other) {
            return other.fieldNum == field && typeAt(other) == typeAt(control);
        });
        if (!printed) return bind(control, number);
    }
}

void Design::fieldEdited(const Control& control) {
    if (!IsDefinedField(control.fieldNum)) return;
    // Remembers the number for prepareDefinition and retypedFields, then brings the copies in the
    // other controls of this field up to date, so that it does not matter which copy is read
    // later.
    editedFields_.insert(control.fieldNum);
    for (Control& other : view_->controls) {
        if (other.fieldNum == control.fieldNum) SetFieldCopy(other, FieldCopyOf(control));
    }
}
