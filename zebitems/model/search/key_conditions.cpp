/*
 * Translates a search's criteria into the bounds of an index walk. The bounds may be wider than
 * the criteria, since compareToRec() still tests the record itself, but they must not be narrower,
 * or records would be missed. Conditions and templates alike end in BoundsOfComparison(), and
 * AddKeys() appends the result to the key lists, so callers go through the fields in key order.
 */
#include "zebitems/model/search/key_conditions.h"

#include <algorithm>

namespace {

bool IsSameKind(FieldType a, FieldType b) {
    return a == b || (IsIntType(a) && IsIntType(b));
}

bool IsEquality(SearchOp op) {
    return op == SearchOp::Equal || op == SearchOp::StartsWith;
}

}  // namespace

ZEBString WildcardPrefix(const ZEBString& text) {
    const auto isWild = [](QChar c) { return c == '*' || c == '?' || c == '\\'; };
    return text.first(std::ranges::find_if(text, isWild) - text.begin());
}

KeyBounds BoundsOfComparison(const KeyField& field, SearchOp op, const ZEBFieldInfo& value) {
    if (!value.isDataSet() || !SuitsKeyField(field, value)) return {};
    // StartsWith can share the two bounds of Equal because a stop text takes in the longer texts
    // that begin with it.
    if (IsEquality(op)) return {value, value};
    // Greater than 5 also starts at 5; the comparison of the record drops the 5 itself.
    if (op == SearchOp::Greater || op == SearchOp::GreaterOrEqual) return {.start = value};
    if (op == SearchOp::Less || op == SearchOp::LessOrEqual) return {.stop = value};
    return {};
}

KeyBounds BoundsOfConditions(const KeyField& field, RecType indexedType, const ZEBFieldMatchList& andList) {
    KeyBounds bounds;
    for (const ZEBFieldMatch& match : andList) {
        if (match.itemType != indexedType || match.fieldNum != field.fieldNum) continue;
        KeyBounds own = BoundsOfComparison(field, match.op, match);
        // An equality bounds both ends, so it replaces what was gathered. Otherwise the last bound
        // wins: above 7 and then above 3 starts at 3, which is wider than need be but loses
        // nothing.
        if (HasBound(own) && IsEquality(match.op)) return own;
        if (own.start.isDataSet()) bounds.start = std::move(own.start);
        if (own.stop.isDataSet()) bounds.stop = std::move(own.stop);
    }
    return bounds;
}

KeyBounds BoundsOfTemplate(const KeyField& field, RecType indexedType, const ZEBRec* templateRec) {
    // A template of another type numbers its fields in its own way.
    if (!templateRec || templateRec->recType() != indexedType) return {};
    auto value = templateRec->getFieldInfo(field.fieldNum);
    if (!value || field.fieldNum == FIELD_NUM_RECNUM) return {};
    if (const auto* pattern = value->as<ZEBString>())
        value = ZEBFieldInfo(value->type(), WildcardPrefix(*pattern));
    return BoundsOfComparison(field, SearchOp::Equal, *value);
}

void AddKeys(const KeyField& field, const KeyBounds& bounds, ZEBKeyList& startKeys, ZEBKeyList& stopKeys) {
    if (bounds.start.isDataSet()) startKeys.emplace_back(field.fieldNum, bounds.start);
    if (bounds.stop.isDataSet()) stopKeys.emplace_back(field.fieldNum, bounds.stop);
}

bool SuitsKeyField(const KeyField& field, const ZEBFieldInfo& value) {
    return IsSameKind(field.type, value.type());
}

bool AreKeysAlike(const std::vector<KeyField>& a, const std::vector<KeyField>& b) {
    // The field numbers may differ, but not the count of fields or the kind at each place.
    return std::ranges::equal(a, b, IsSameKind, &KeyField::type, &KeyField::type);
}
