#pragma once

#include <memory>
#include <vector>

#include "zebitems/model/search/item_search.h"

/// The field that a search control asks about, and how.
struct SearchInfo {
    RecType itemType = 0;
    FieldNum fieldNum = 0;
    SearchOp op = SearchOp::Equal;
    /// A search field may name a field of a second type, which will do as well as the first.
    RecType secondItemType = 0;
    FieldNum secondFieldNum = 0;
};

/// What one search control holds.
struct SearchTerm {
    enum class Kind {
        typed,   ///< A text, which may be empty.
        chosen,  ///< The handle of a list's entry.
        flag,    ///< The number that a check box stands for, which counts even when it is 0.
        unset,   ///< Nothing: the control only tells the item type.
    };

    Kind kind = Kind::unset;
    SearchInfo info;
    ZEBString value;
};

/// What a find form holds.
struct FormCriteria {
    RecType itemType = 0;
    /// As typed. Empty and "0" stand for any record, and a text that is no number for none.
    ZEBString recNum;
    ZEBString anyText;
    /// In the order of the form's controls.
    std::vector<SearchTerm> terms;
    /// While nothing is filled in, find the records of every type that a search field names.
    bool blankFindsAllTypes = true;
};

/// The search that the criteria describe, with its index chosen.
std::unique_ptr<ZEBItemSearch> MakeFormSearch(const FormCriteria& criteria);
