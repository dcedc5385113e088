/*
 * Turns the contents of a find form into a search that is ready to fetch. A form with nothing
 * filled in may look for every type its search fields name, with OR conditions. Otherwise the
 * filled-in terms become AND conditions, or a pair of OR conditions where a field names two types.
 * The record number is applied next, and the index is chosen last because that choice reads the
 * finished criteria.
 */
#include "zebitems/model/search/form_search.h"

#include <algorithm>

#include "zebitems/model/item/required_items.h"

namespace {

using Kind = SearchTerm::Kind;

bool IsFilledIn(const SearchTerm& term) {
    return term.kind != Kind::unset && !term.value.isEmpty();
}

bool IsBlankField(const SearchTerm& term) {
    return term.kind == Kind::typed && term.value.isEmpty();
}

void AddAlternatives(ZEBItemSearch& search, const SearchTerm& term) {
    const SearchInfo& info = term.info;
    search.addOrFieldMatch(info.itemType, info.fieldNum, info.op, term.value);
    if (info.secondItemType)
        search.addOrFieldMatch(info.secondItemType, info.secondFieldNum, info.op, term.value);
}

/// An empty condition passes every record of its type, and lets the search walk that field's index.
void AddBlankFields(ZEBItemSearch& search, const std::vector<SearchTerm>& terms) {
    search.itemType = anyType;
    for (const SearchTerm& term : terms) {
        if (IsBlankField(term)) AddAlternatives(search, term);
    }
}

/// The last control decides the item type, unless a field names two types.
void AddTerms(ZEBItemSearch& search, const std::vector<SearchTerm>& terms) {
    bool spansTypes = false;
    for (const SearchTerm& term : terms) {
        const SearchInfo& info = term.info;
        spansTypes = spansTypes || info.secondItemType != anyType;
        // Once a term has named a second type, later terms cannot narrow the search again. With
        // terms for type 5, for types 5 or 6, and for type 5, the item type goes 5, any, any.
        search.itemType = spansTypes ? anyType : info.itemType;
        if (!IsFilledIn(term)) continue;
        if (info.secondItemType) {
            AddAlternatives(search, term);
        } else {
            search.addAndFieldMatch(info.itemType, info.fieldNum, info.op, term.value,
                                    term.kind == Kind::flag);
        }
    }
}

void LimitToRecNum(ZEBItemSearch& search, const ZEBString& text) {
    if (text.isEmpty()) return;
    bool isNumber = false;
    search.onlyRecNum = text.toUInt(&isNumber);
    // A failed conversion leaves 0, which sets no limit, so a condition has to turn the records
    // away. The true makes its zero count; without it the condition would pass every record.
    if (!isNumber) search.addAndFieldMatch(anyType, FIELD_NUM_RECNUM, SearchOp::Equal, "0", true);
}

}  // namespace

std::unique_ptr<ZEBItemSearch> MakeFormSearch(const FormCriteria& criteria) {
    auto search = std::make_unique<ZEBItemSearch>(0, criteria.itemType, criteria.anyText);
    const auto& terms = criteria.terms;
    if (criteria.blankFindsAllTypes && std::ranges::any_of(terms, IsBlankField) &&
        std::ranges::none_of(terms, IsFilledIn)) {
        AddBlankFields(*search, terms);
    } else {
        AddTerms(*search, terms);
    }
    LimitToRecNum(*search, criteria.recNum.trimmed());
    search->indexNum = search->itemType == anyType ? 0 : itemTypeIndexNum;
    search->setBestIndex();
    return search;
}
