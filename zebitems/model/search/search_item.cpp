#include "zebitems/model/search/search_item.h"

#include <set>

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/form_ids.h"
#include "zebitems/model/text/field_text.h"

namespace {

using Condition = ZEBSearchConditionSubItem;

/// A stored condition can outlast the type that it names.
bool IsKnownType(RecType type) {
    return IsBuiltInType(type) || FetchItem<AItemDefItem>(type, {.includeDeleted = true});
}

ZEBFieldMatch MatchOfNothing() {
    ZEBFieldMatch match(anyType, 0, SearchOp::Equal, ZEBString());
    match.isUsable = false;
    return match;
}

ZEBFieldMatch MatchFor(const Condition& condition) {
    const RecType type = condition.itemType.asRecNum();
    if (!IsKnownType(type)) return MatchOfNothing();
    const auto op = static_cast<SearchOp>(condition.command.value());
    // Only equality can look a name up: "greater than Home" means nothing as the number of a list's entry.
    const FieldText form = op == SearchOp::Equal ? FieldText::display : FieldText::stored;
    return {type, condition.fieldNum, op,
            GetInternalValueFromDisplayString(type, condition.fieldNum, condition.value, form)};
}

/// The one type that the conditions name, or `anyType`. Every record has links, so those do not count.
RecType CommonItemType(const ZEBItemSearch& search) {
    std::set<RecType> types;
    for (const auto* list : {&search.andList, &search.orList}) {
        for (const ZEBFieldMatch& match : *list) types.insert(match.itemType);
    }
    types.erase(linkType);
    return types.size() == 1 ? *types.begin() : anyType;
}

}  // namespace

RecPtr<> ZEBSearchConditionSubItem::newInstance() const {
    return MakeRec<ZEBSearchConditionSubItem>();
}

void ZEBSearchConditionSubItem::init() {
    if (command == 0) command = SearchOp::Equal;
}

RecPtr<> ZEBSearchItem::newInstance() const {
    return MakeRec<ZEBSearchItem>();
}

std::unique_ptr<ZEBItemDef> MakeSearchItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    auto def = std::make_unique<ZEBItemDef>(RecDefInfo{.module = module,
                                                       .type = type,
                                                       .name = "SearchItem",
                                                       .prototype = MakeRec<ZEBSearchItem>(),
                                                       .viewResId = SEARCH_ITEM_FORM_ID},
                                            db);
    def->setRecTypeField(FIELD_TYPE_RECNUM);
    def->setField(ZEBSearchItem::textField, {FIELD_TYPE_STRING}, &ZEBSearchItem::text);
    def->setField(ZEBSearchItem::andConditionsField, {FIELD_TYPE_ARRAY}, &ZEBSearchItem::andConditions);
    def->setField(ZEBSearchItem::orConditionsField, {FIELD_TYPE_ARRAY}, &ZEBSearchItem::orConditions);
    for (const FieldNum field : {ZEBSearchItem::andConditionsField, ZEBSearchItem::orConditionsField}) {
        def->setElementDef(field, MakeSearchConditionSubItemDef(module, anyType));
    }
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBSubRecDef> MakeSearchConditionSubItemDef(ZEBModule* module, RecType type) {
    auto def = std::make_unique<ZEBSubItemDef>(RecDefInfo{.module = module,
                                                          .type = type,
                                                          .prototype = MakeRec<Condition>(),
                                                          .viewResId = SEARCH_CONDITION_FORM_ID});
    def->setField(Condition::itemTypeField, {FIELD_TYPE_RECNUM}, &Condition::itemType);
    def->setField(Condition::fieldNumField, {FIELD_TYPE_INT}, &Condition::fieldNum);
    def->setField(Condition::commandField, {FIELD_TYPE_INT}, &Condition::command);
    def->setField(Condition::valueField, {FIELD_TYPE_STRING}, &Condition::value);
    def->dataStringFunction = MakeDataStringForSearchCondition;
    def->finishInit();
    return def;
}

ZEBString MakeDataStringForSearchCondition(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    const auto& condition = dynamic_cast<const Condition&>(rec);
    const RecType type = condition.itemType.asRecNum();
    // Type 0 stands for records of every type, but the general definition that serves it bears the name of
    // the definition records, "Item Definition", which would tell the user that only definitions are
    // searched. Field 0, any field, has no name at all and would leave a gap in the sentence. A type that
    // is gone reads "<Error>", and the command and value still say what the condition asked for.
    const ZEBString typeName = !IsKnownType(type) ? ZEBString("<Error>")
                               : type == anyType  ? ZEBString("Record")
                                                  : ZEBFunctionOptions::getTypeName(type);
    const ZEBString subject = "Any " + typeName;
    if (condition.value.isEmpty()) return subject;
    const ZEBString field = condition.fieldNum == 0
                                ? "any field"
                                : ZEBFunctionOptions::fieldNameGivenRecType(type, condition.fieldNum);
    return subject + " with " + field + " " + ZEBFunctionOptions::searchCommandAsString(condition.command) +
           " " + condition.value;
}

std::unique_ptr<ZEBItemSearch> GetSearchFromSearchItem(ZEBSearchItem& item) {
    auto search = std::make_unique<ZEBItemSearch>();
    search->advancedSearchItem = Hold(&item);
    for (const Condition& condition : item.andConditions) search->andList.push_back(MatchFor(condition));
    for (const Condition& condition : item.orConditions) search->orList.push_back(MatchFor(condition));

    search->itemType = CommonItemType(*search);
    if (search->itemType != anyType) search->indexNum = itemTypeIndexNum;
    search->setBestIndex();
    return search;
}
