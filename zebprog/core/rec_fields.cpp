// Reaching a record's fields, as values and as texts.
#include "zebprog/core/check.h"
#include "zebprog/core/overloaded.h"
#include "zebprog/core/rec.h"
#include "zebprog/core/rec_def.h"
#include "zebprog/core/rec_storage.h"

namespace {

/// The program's own types declare the record type as their first field; a user's types never do.
bool HasSystemDef(const ZEBRec& rec) {
    // The count is tested first, because without fields there is no fieldDef(1) to read.
    return rec.numFields() > 0 && !rec.recDef()->fieldDef(1)->stored;
}

// Without a string field the number is 0, which refers to no field, and the text is empty.
ZEBString FirstText(const ZEBRec& rec) {
    const auto* text = rec.findField<ZEBString>(rec.findFirstFieldOfType(FIELD_TYPE_STRING));
    return text ? *text : ZEBString();
}

// Answers false for an ordinary field, so that setField() goes on to fieldRef(). The casts keep
// only the low bits: a status of 257 becomes 1.
bool SetBookkeepingField(ZEBRec& rec, FieldNum number, ZEBInt value) {
    switch (number) {
        case FIELD_NUM_RECNUM: rec.recNum = value.asRecNum(); return true;
        case FIELD_NUM_RAM_FLAGS: rec.ramFlags = static_cast<std::uint16_t>(value.value()); return true;
        case FIELD_NUM_STATUS: rec.status = static_cast<std::uint8_t>(value.value()); return true;
        default: return false;
    }
}

}  // namespace

FieldType ZEBRec::fieldType(FieldNum number) const {
    // The bookkeeping numbers are not in the definition, so they are settled before it is asked. A
    // number that is unknown there too answers FIELD_TYPE_HEADER, the same as a gap between
    // declared fields.
    switch (number) {
        case FIELD_NUM_RECNUM: return FIELD_TYPE_RECNUM;
        case FIELD_NUM_RAM_FLAGS: return FIELD_TYPE_UINT16;
        case FIELD_NUM_STATUS: return FIELD_TYPE_UINT8;
        default: break;
    }
    const FieldDef* field = recDef_ ? recDef_->fieldDef(number) : nullptr;
    return field ? field->type : FIELD_TYPE_HEADER;
}

FieldRef ZEBRec::fieldRef(FieldNum number) {
    // The bound is the number of the record's own value slots, and it is tested before recDef_ is
    // used.
    if (number < 1 || number > std::ssize(ownValues_)) return {};
    const auto& field = recDef_->fields_[number - 1];
    // An array is held through a pointer, so it is dereferenced here and callers get the array
    // itself. An empty slot gives an empty reference.
    constexpr Overloaded refer{
        [](std::monostate&) { return FieldRef(); },
        [](std::unique_ptr<ZEBRecArray>& array) { return FieldRef(*array); },
        [](auto& value) { return FieldRef(value); },
    };
    // A field with an access function lives in a member of the record's class; its slot in
    // ownValues_ is passed over.
    FieldRef ref = field.access ? field.access(*this) : std::visit(refer, ownValues_[number - 1].value);
    // Only the definition knows whether an integer is a record's number.
    if (ref) ref.type_ = field.def.type;
    return ref;
}

std::optional<ZEBFieldInfo> ZEBRec::getFieldInfo(FieldNum number) const {
    switch (number) {
        case FIELD_NUM_RECNUM: return ZEBFieldInfo(fieldType(number), ZEBInt(recNum));
        case FIELD_NUM_RAM_FLAGS: return ZEBFieldInfo(fieldType(number), ZEBInt(ramFlags));
        case FIELD_NUM_STATUS: return ZEBFieldInfo(fieldType(number), ZEBInt(status));
        default: break;
    }
    // fieldRef() is not const because it hands out something writable. Here the reference is only
    // read.
    ZEBFieldInfo info(const_cast<ZEBRec*>(this)->fieldRef(number));
    if (info.as<std::monostate>()) return std::nullopt;
    return info;
}

void ZEBRec::reportWrongField(FieldNum number, FieldType expected) const {
    const auto message = ZEBString("Field %1 of record type %2 is of type %3, not %4")
                             .arg(number)
                             .arg(recType())
                             .arg(fieldType(number))
                             .arg(expected);
    Check(false, "fieldType(number) == expected", qUtf8Printable(message));
}

ZEBRecArray* ZEBRec::arrayField(FieldNum number) {
    auto* array = findField<ZEBRecArray>(number);
    // The report does not stop the caller, who still gets null and has to handle it.
    if (!array) reportWrongField(number, FIELD_TYPE_ARRAY);
    return array;
}

bool ZEBRec::setField(FieldNum number, const ZEBFieldInfo::Value& value) {
    const FieldType type = fieldType(number);
    const auto* text = std::get_if<ZEBString>(&value);
    // Text is parsed according to the field's type, while other values are taken with that type as
    // they are. Text that does not parse leaves the record untouched.
    const auto info = text ? ZEBFieldInfo::parse(type, *text) : ZEBFieldInfo(type, value);
    if (!info) return false;
    const auto* integer = info->as<ZEBInt>();
    // Bookkeeping fields are tried first, since fieldRef() does not reach them. The record is
    // marked changed only after one of the two ways has stored the value.
    if (!(integer && SetBookkeepingField(*this, number, *integer)) && !info->assignTo(fieldRef(number)))
        return false;
    setChanged();
    return true;
}

ZEBString ZEBRec::getField(FieldNum number, FieldText /*form*/, int width) const {
    ZEBString text;
    // A string is taken directly, other values through their text, and an array shows its default
    // sub-record. An array without one gives an empty text.
    if (const auto* stored = findField<ZEBString>(number)) {
        text = *stored;
    } else if (const auto info = getFieldInfo(number)) {
        text = info->text();
    } else if (const auto* array = findField<ZEBRecArray>(number); array && array->defaultItem()) {
        text = array->defaultItem()->dataString();
    }
    // A width of 0 or less means no limit. With a width of 10, a text of 10 characters stays whole
    // and one of 11 is cut.
    return width > 0 && text.size() > width ? LeftChars(text, width) : text;
}

ZEBString ZEBRec::getSpecialField(int specialId) const {
    const FieldNum number = findSpecialFieldNum(specialId);
    return number ? getField(number) : ZEBString();
}

FieldNum ZEBRec::findSpecialFieldNum(int specialId) const {
    return recDef_ ? recDef_->findSpecialFieldNum(specialId) : 0;
}

FieldNum ZEBRec::findFirstFieldOfType(FieldType type) const {
    for (FieldNum number = 1; number <= numFields(); ++number) {
        if (fieldType(number) == type) return number;
    }
    return 0;
}

ZEBRecArray* ZEBRec::findRecArray(RecType subRecType) {
    for (FieldNum number = 1; number <= numFields(); ++number) {
        // The type is tested first, so fields of other types are not looked up. The lowest field
        // number wins when two arrays hold the same type.
        auto* array = fieldType(number) == FIELD_TYPE_ARRAY ? findField<ZEBRecArray>(number) : nullptr;
        if (array && array->elementType() == subRecType) return array;
    }
    return nullptr;
}

const ZEBRecArray* ZEBRec::findRecArray(RecType subRecType) const {
    return const_cast<ZEBRec*>(this)->findRecArray(subRecType);
}

const ZEBSubRec* ZEBRec::findDefaultSubRec(RecType subRecType) const {
    const ZEBRecArray* array = findRecArray(subRecType);
    return array ? array->defaultItem() : nullptr;
}

ZEBString ZEBRec::dataString(const ZEBIntArray* fields, DataForm form) const {
    // Without a function in the definition, `fields` and `form` have no effect and the first
    // string field speaks for the record.
    if (!recDef_ || !recDef_->dataStringFunction) return FirstText(*this);
    return recDef_->dataStringFunction(*this, fields, form);
}

ZEBString ZEBRec::titleString(bool neverEmpty) const {
    ZEBString title;
    // A field with the icon text role comes first, even if it turns out empty; the other sources
    // are tried only when no field has that role.
    if (const FieldNum number = findSpecialFieldNum(iconTextFieldId)) {
        title = getField(number);
    } else if (HasSystemDef(*this)) {
        title = FirstText(*this);
    } else {
        title = dataString(nullptr, DataForm::brief);
    }
    // A title of spaces alone counts as empty, but a caller who did not ask for `neverEmpty` gets
    // it unchanged.
    if (!neverEmpty || !title.trimmed().isEmpty()) return title;

    // For a type named Task and record number 12, the parts are "Task" and "#12". Without a
    // definition only the number part is left.
    title = recDef_ ? recDef_->name() : ZEBString();
    AppendPart(title, " ", '#' + ZEBString::number(recNum));
    return title;
}
