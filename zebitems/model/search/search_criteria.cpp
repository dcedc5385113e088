/*
 * Decides whether a record meets a search's criteria. MeetsCriteria() joins the item type, the AND
 * conditions, the OR conditions, a template and a free text, and a part that is not filled in lets
 * the record pass. Conditions go through MeetsCondition() to FieldCompares(), which picks the
 * comparison by the type of the wanted value; templates use it too for plain values. Sub-records
 * are records as well, so the same functions serve them.
 */
#include "zebitems/model/search/search_criteria.h"

#include <algorithm>
#include <compare>

#include "zebitems/model/item/item.h"
#include "zebitems/model/item/required_items.h"
#include "zebprog/core/rec_array.h"
#include "zebprog/core/rec_def.h"

namespace {

/// For reading only.
FieldRef FieldOf(const ZEBRec& rec, FieldNum number) {
    return const_cast<ZEBRec&>(rec).fieldRef(number);
}

template <class Test>
bool AnyElement(const ZEBRecArray& array, Test test) {
    for (const ZEBSubRec& element : array) {
        if (test(element)) return true;
    }
    return false;
}

// Free text

enum class Reach { ownFields, subRecordsToo };

// Goes into sub-records as it meets them and stops at the first find. Field numbers run from 1 to
// numFields() inclusive, and fields that hold neither a text nor an array are passed over.
bool HasText(const ZEBRec& rec, const ZEBString& text, Reach reach) {
    const auto hasText = [&](const ZEBRec& element) { return HasText(element, text, reach); };
    for (FieldNum number = 1, count = rec.numFields(); number <= count; ++number) {
        const FieldRef field = FieldOf(rec, number);
        if (const auto* string = field.as<ZEBString>()) {
            if (TextContains(*string, text)) return true;
        } else if (const auto* array = field.as<ZEBRecArray>()) {
            if (reach == Reach::subRecordsToo && AnyElement(*array, hasText)) return true;
        }
    }
    return false;
}

// One value against a condition's

bool Satisfies(SearchOp op, std::partial_ordering order, bool equal) {
    // Equality comes in separately because a type may define it apart from its order, as money
    // does. An unordered pair, such as one with a NaN, meets Greater, Less and GreaterOrEqual but
    // not LessOrEqual, so swapping a negated test for its plain form changes results.
    switch (op) {
        case SearchOp::Equal:
        case SearchOp::StartsWith:
        case SearchOp::Contains: return equal;
        case SearchOp::Greater: return !std::is_lteq(order);
        case SearchOp::Less: return !std::is_gteq(order);
        case SearchOp::GreaterOrEqual: return !std::is_lt(order);
        case SearchOp::LessOrEqual: return std::is_lteq(order);
    }
    return false;
}

template <class Value>
bool Compares(const Value& value, SearchOp op, const Value& wanted) {
    return Satisfies(op, value <=> wanted, value == wanted);
}

bool Compares(const ZEBString& value, SearchOp op, const ZEBString& wanted) {
    if (op == SearchOp::StartsWith) return TextStartsWith(value, wanted);
    if (op == SearchOp::Contains) return TextContains(value, wanted);
    if (op == SearchOp::Equal) return SameText(value, wanted);
    // The operators that read the equality have returned above, so the false has no effect.
    return Satisfies(op, CompareText(value, wanted) <=> 0, false);
}

bool Compares(const ZEBInt& value, SearchOp op, const ZEBInt& wanted) {
    return Compares(value.value(), op, wanted.value());
}

// CompareMoney() decides equality, while the four ordering operators go by the raw values.
bool Compares(const ZEBMoney& value, SearchOp op, const ZEBMoney& wanted) {
    return Satisfies(op, value.value <=> wanted.value, CompareMoney(value.value, wanted.value));
}

bool Compares(const ZEBNumber& value, SearchOp op, const ZEBNumber& wanted) {
    return Compares(value.value, op, wanted.value);
}

bool Compares(const ZEBDuration& value, SearchOp op, const ZEBDuration& wanted) {
    return Compares(value.minutes(), op, wanted.minutes());
}

/// False too when the field is missing or has been given another type.
bool FieldCompares(FieldRef field, SearchOp op, const ZEBFieldInfo& wanted) {
    return std::visit(
        [&]<class Value>(const Value& wantedValue) {
            if constexpr (std::is_same_v<Value, std::monostate>) {
                return false;
            } else {
                const Value* value = field.as<Value>();
                return value && Compares(*value, op, wantedValue);
            }
        },
        wanted.value());
}

// Conditions

bool IsAnyText(const ZEBFieldMatch& match) {
    return match.itemType == 0 && match.fieldNum == 0;
}

bool MeetsCondition(const ZEBRec& rec, const ZEBFieldMatch& match) {
    // This must come before the test for empty values: a condition that did not parse holds a
    // blank value, which would pass every record there.
    if (!match.isUsable) return false;
    if (match.fieldNum == 0) {
        const auto* text = match.as<ZEBString>();
        // With an item type, field 0 means the texts of that record alone, without its
        // sub-records.
        const Reach reach = IsAnyText(match) ? Reach::subRecordsToo : Reach::ownFields;
        return text && (text->isEmpty() || HasText(rec, *text, reach));
    }
    if (!match.appliesWhenEmpty && !match.isDataSet()) return true;
    // The record number is read from the record itself, not through FieldOf(). The local gives
    // FieldRef something to refer to and must live until the comparison is done.
    ZEBInt recNum = rec.recNum;
    const FieldRef field =
        match.fieldNum == FIELD_NUM_RECNUM ? FieldRef(recNum) : FieldOf(rec, match.fieldNum);
    return FieldCompares(field, match.op, match);
}

/// Whether one of the record's own sub-records of `type`, or one of its links, satisfies `test`.
template <class Test>
bool AnySubRec(const ZEBRec& rec, RecType type, Test test) {
    if (type == linkType) {
        // Links are kept in an item's linkList, not in a numbered field, and a record that is no
        // item has none.
        const auto* item = dynamic_cast<const ZEBItem*>(&rec);
        return item && AnyElement(item->linkList, test);
    }
    for (FieldNum number = 1, count = rec.numFields(); number <= count; ++number) {
        const auto* array = rec.findField<ZEBRecArray>(number);
        if (array && array->elementType() == type && AnyElement(*array, test)) return true;
    }
    return false;
}

/// The conditions on a sub-record type must all hold for one and the same sub-record.
bool MeetsAll(const ZEBRec& rec, const ZEBFieldMatchList& list) {
    const RecType ownType = rec.recType();
    RecType examinedType = 0;
    for (const ZEBFieldMatch& match : list) {
        if (match.itemType == 0 || match.itemType == ownType) {
            if (!MeetsCondition(rec, match)) return false;
        } else if (match.itemType != examinedType) {
            // One pass tests all conditions on this type, so directly following ones of the same
            // type are skipped. Conditions asking for 1 in one field and 2 in another fail on
            // sub-records holding 1, 5 and 3, 2, since neither has both. The starting value 0
            // cannot clash, because type 0 is handled above.
            examinedType = match.itemType;
            const auto meetsAllOfItsType = [&](const ZEBRec& subRec) {
                return std::ranges::all_of(list, [&](const ZEBFieldMatch& each) {
                    return each.itemType != examinedType || MeetsCondition(subRec, each);
                });
            };
            if (!AnySubRec(rec, examinedType, meetsAllOfItsType)) return false;
        }
    }
    return true;
}

bool MeetsAny(const ZEBRec& rec, const ZEBFieldMatchList& list) {
    const RecType ownType = rec.recType();
    return std::ranges::any_of(list, [&](const ZEBFieldMatch& match) {
        // An empty any-text condition would pass every record and leave the other alternatives
        // without effect.
        if (IsAnyText(match) && !match.isDataSet()) return false;
        const auto meets = [&](const ZEBRec& candidate) { return MeetsCondition(candidate, match); };
        const bool isOwn = match.itemType == 0 || match.itemType == ownType;
        // Unlike in MeetsAll(), each condition may be met by a different sub-record.
        return isOwn ? meets(rec) : AnySubRec(rec, match.itemType, meets);
    });
}

// Templates

bool FitsTemplate(const ZEBRec& rec, const ZEBRec& pattern);

bool FieldFits(FieldRef field, FieldRef pattern) {
    if (const auto* wanted = pattern.as<ZEBString>()) {
        const auto* text = field.as<ZEBString>();
        return wanted->isEmpty() || (text && IsMatch(*wanted, *text));
    }
    if (const auto* wanted = pattern.as<ZEBRecArray>()) {
        const auto* array = field.as<ZEBRecArray>();
        // Each sub-record of the pattern needs an element that fits it, and one element may serve
        // several. A record without the array fails as soon as the pattern holds a sub-record.
        const auto isUnmatched = [&](const ZEBRec& subPattern) {
            const auto fits = [&](const ZEBRec& element) { return FitsTemplate(element, subPattern); };
            return !array || !AnyElement(*array, fits);
        };
        return !AnyElement(*wanted, isUnmatched);
    }
    if (!pattern || pattern.as<ZEBPackObject>()) return true;
    const ZEBFieldInfo wanted(pattern);
    // A blank value in the template asks for nothing, so a template cannot look for a zero.
    return !wanted.isDataSet() || FieldCompares(field, SearchOp::Equal, wanted);
}

/// A template of another type speaks only through the fields whose special ids the record has too.
bool FitsTemplate(const ZEBRec& rec, const ZEBRec& pattern) {
    const bool sameType = rec.recType() == pattern.recType();
    for (FieldNum number = 1, count = pattern.numFields(); number <= count; ++number) {
        FieldNum partner = number;
        if (!sameType) {
            const int specialId = pattern.recDef()->fieldDef(number)->specialId;
            // A field without a special id, or whose id the record lacks, gets partner 0 and is
            // skipped instead of failing the record.
            partner = specialId ? rec.findSpecialFieldNum(specialId) : 0;
        }
        if (partner && !FieldFits(FieldOf(rec, partner), FieldOf(pattern, number))) return false;
    }
    return true;
}

}  // namespace

bool MeetsCriteria(const ZEBItemSearch& search, const ZEBRec& rec) {
    // The cheap type test comes first and the free text, which goes through the sub-records, last.
    // An empty OR list has to be let through here, since MeetsAny() answers false for it.
    return (search.itemType == 0 || search.itemType == rec.recType()) && MeetsAll(rec, search.andList) &&
           (search.orList.empty() || MeetsAny(rec, search.orList)) &&
           (!search.templateRec || FitsTemplate(rec, *search.templateRec)) &&
           (search.text.isEmpty() || HasText(rec, search.text, Reach::subRecordsToo));
}
