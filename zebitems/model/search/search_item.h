#pragma once

#include <memory>

#include "zebitems/model/item/item_def.h"
#include "zebitems/model/search/item_search.h"

/// One condition of a stored search.
class ZEBSearchConditionSubItem : public ZEBSubRec {
public:
    enum Field : FieldNum { itemTypeField = 1, fieldNumField, commandField, valueField };

    ZEBInt itemType;
    ZEBInt fieldNum;
    /// A SearchOp.
    ZEBInt command;
    /// As the user typed it. Its stored form is worked out whenever a search is built.
    ZEBString value;

    RecPtr<> newInstance() const override;
    void init() override;
};

/// An advanced search: a record must meet all of one list of conditions and one of the other.
class ZEBSearchItem : public ZEBItem {
public:
    enum Field : FieldNum { textField = 2, andConditionsField, orConditionsField };

    ZEBString text;
    SubRecArray<ZEBSearchConditionSubItem> andConditions{this};
    SubRecArray<ZEBSearchConditionSubItem> orConditions{this};

    RecPtr<> newInstance() const override;
};

// The definitions without their forms, which the module's Construct...Def functions add.
std::unique_ptr<ZEBItemDef> MakeSearchItemDef(ZEBModule* module, RecType type, ZEBDb* db);
std::unique_ptr<ZEBSubRecDef> MakeSearchConditionSubItemDef(ZEBModule* module, RecType type);

/// "Any Individual with Last Name starts with Lov".
ZEBString MakeDataStringForSearchCondition(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form);

/// The search that `item` describes now, with its index chosen. It holds `item` as its advancedSearchItem.
/// No record meets a condition whose type or field is gone, or whose value does not suit its field.
std::unique_ptr<ZEBItemSearch> GetSearchFromSearchItem(ZEBSearchItem& item);
