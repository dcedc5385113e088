/*
 * Builds the single comparisons of a search and settles, as each is constructed, whether it can be
 * used. From text, the field's type is looked up first and the text is parsed as that type; a
 * ready value brings its own type instead. Both ways end in CanBeMet(), and `isUsable` keeps the
 * outcome. The two add methods of ZEBItemSearch differ only in the list they fill, and turn
 * `isUsable` into their result code.
 */
#include "zebitems/model/search/field_match.h"

#include "zebitems/model/search/item_search.h"
#include "zebprog/core/check.h"
#include "zebprog/core/rec_def.h"

namespace {

/// FIELD_TYPE_HEADER when the type or its field does not exist.
FieldType TypeOfField(RecType itemType, FieldNum fieldNum) {
    // These two fields are answered before the definition is fetched, so they work for a type that
    // has none and do not trip the Check() below.
    if (fieldNum == FIELD_NUM_RECNUM) return FIELD_TYPE_RECNUM;
    if (fieldNum == 0) return FIELD_TYPE_STRING;
    const ZEBRecDef* def = ZEBRecDef::getItemDef(itemType);
    if (!Check(def, "RecDef != NULL")) return FIELD_TYPE_HEADER;
    const FieldDef* field = def->fieldDef(fieldNum);
    return field ? field->type : FIELD_TYPE_HEADER;
}

bool IsComparable(FieldType type) {
    return type != FIELD_TYPE_HEADER && type != FIELD_TYPE_ARRAY && type != FIELD_TYPE_PACK_OBJECT &&
           type != FIELD_TYPE_CUSTOM;
}

/// Reports here, once, what would otherwise be reported for every record that is compared.
bool CanBeMet(const ZEBFieldMatch& match) {
    // No Check() on this path: TypeOfField() has already reported a missing type, and a missing
    // field is turned down without a report.
    if (match.type() == FIELD_TYPE_HEADER) return false;
    if (!Check(IsComparable(match.type()), "FALSE", "Illegal Field Type")) return false;
    // The operator matters only for a real field with a value, or one that applies when empty. For
    // field 3 with no data and `appliesWhenEmpty` false, any operator passes. The range test
    // relies on Equal being the first and Contains the last enumerator.
    const bool usesOperator = match.fieldNum != 0 && (match.appliesWhenEmpty || match.isDataSet());
    return !usesOperator || Check(match.op >= SearchOp::Equal && match.op <= SearchOp::Contains, "FALSE",
                                  "Illegal Search Operator");
}

ResultCode AddFieldMatch(ZEBFieldMatchList& list, RecType searchedType, RecType type, FieldNum field,
                         SearchOp op, const ZEBString& value, bool appliesWhenEmpty) {
    // A condition without a type of its own names a field of the searched type.
    ZEBFieldMatch& match = list.emplace_back(type ? type : searchedType, field, op, value, appliesWhenEmpty);
    // The constructor needed the resolved type to find the field, but the match keeps the type as
    // given. With `searchedType` 7 and `type` 0, the field is looked up in type 7 and `itemType`
    // ends as 0.
    match.itemType = type;
    // An unusable match stays in the list; the result code only tells the caller of it.
    return match.isUsable ? RC_OK : RC_INVALID_INPUT;
}

}  // namespace

ZEBIndirectFieldInfo::ZEBIndirectFieldInfo(FieldNum fieldNum, ZEBFieldInfo value)
    : ZEBFieldInfo(std::move(value)), fieldNum(fieldNum) {}

ZEBIndirectFieldInfo::ZEBIndirectFieldInfo(FieldNum fieldNum, FieldType type, const ZEBString& text)
    : ZEBFieldInfo(type), fieldNum(fieldNum) {
    // The result is dropped, so text that does not parse leaves the empty value of the type.
    setDataFromString(text);
}

bool ZEBIndirectFieldInfo::setDataFromString(const ZEBString& text) {
    const auto parsed = IsComparable(type_) ? parse(type_, text) : std::nullopt;
    // A failed parse clears the earlier value instead of keeping it. The type stays the same
    // either way.
    value_ = parsed ? parsed->value() : ZEBFieldInfo(type_).value();
    return parsed.has_value();
}

ZEBFieldMatch::ZEBFieldMatch(RecType itemType, FieldNum fieldNum, SearchOp op, const ZEBString& value,
                             bool appliesWhenEmpty)
    : ZEBIndirectFieldInfo(fieldNum, ZEBFieldInfo(TypeOfField(itemType, fieldNum))),
      itemType(itemType),
      op(op),
      appliesWhenEmpty(appliesWhenEmpty) {
    // Parsing comes first because CanBeMet() asks isDataSet(). CanBeMet() then stands first in the
    // condition so that its reports are made even when the text did not parse.
    const bool parsed = setDataFromString(value);
    isUsable = CanBeMet(*this) && parsed;
}

ZEBFieldMatch::ZEBFieldMatch(RecType itemType, FieldNum fieldNum, SearchOp op, ZEBFieldInfo value,
                             bool appliesWhenEmpty)
    : ZEBIndirectFieldInfo(fieldNum, std::move(value)),
      itemType(itemType),
      op(op),
      appliesWhenEmpty(appliesWhenEmpty) {
    // A value without a real type is compared as text: a string it holds is kept, anything else
    // becomes an empty string. The field's own type is not looked up here, so the caller has to
    // pass a value that suits it.
    if (type_ == FIELD_TYPE_HEADER) {
        type_ = FIELD_TYPE_STRING;
        if (!as<ZEBString>()) value_ = ZEBString();
    }
    isUsable = CanBeMet(*this);
}

ResultCode ZEBItemSearch::addAndFieldMatch(RecType type, FieldNum field, SearchOp op, const ZEBString& value,
                                           bool appliesWhenEmpty) {
    // `itemType` is the type being searched, which stands in when `type` is 0.
    return AddFieldMatch(andList, itemType, type, field, op, value, appliesWhenEmpty);
}

ResultCode ZEBItemSearch::addOrFieldMatch(RecType type, FieldNum field, SearchOp op, const ZEBString& value,
                                          bool appliesWhenEmpty) {
    return AddFieldMatch(orList, itemType, type, field, op, value, appliesWhenEmpty);
}
