/*
 * Finds records and sub-records by what a field holds or shows. Sub-records are compared one by
 * one through ChoiceText(), while items go through a ZEBItemSearch that is given its condition
 * first and its index after that, and getItem() then returns the first hit.
 */
#include "zebitems/model/text/lookup.h"

#include "zebitems/model/item/item_def.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/model/text/field_text.h"

const ZEBSubRec* FindSubRecGivenType(const ZEBRec& rec, RecType subRecType, int specialFieldId,
                                     const ZEBString& typeText) {
    const ZEBRecArray* array = rec.findRecArray(subRecType);
    if (!array) return nullptr;
    for (const ZEBSubRec& subRec : *array) {
        const FieldNum number = subRec.findSpecialFieldNum(specialFieldId);
        // Number 0 means that the sub-record has no such field.
        if (number != 0 && ChoiceText(subRec, number) == typeText) return &subRec;
    }
    return nullptr;
}

RecPtr<ZEBItem> FindRecGivenFieldData(RecType type, FieldNum field, const ZEBString& value, SearchOp op) {
    const ZEBItemDef* def = ZEBItemDef::find(type);
    ZEBItemSearch search(0, type);
    if (!def || search.addAndFieldMatch(type, field, op, value) != RC_OK) return nullptr;
    search.setBestIndex(def->db());
    return def->getItem(firstItem, nullptr, &search);
}

RecNum LookupRecNumGivenFieldString(const ZEBString& text, RecType type, FieldNum field,
                                    IfMissing ifMissing) {
    // An empty text leaves `def` null, so the function returns 0 before any search and cannot
    // create a record with a blank field.
    const ZEBItemDef* def = text.isEmpty() ? nullptr : ZEBItemDef::find(type);
    ZEBItemSearch search(0, type);
    if (!def || search.addAndFieldMatch(type, field, SearchOp::Equal, text) != RC_OK) return 0;
    search.setBestIndex(type, field, text, text, def->db());
    if (const auto found = def->getItem(firstItem, nullptr, &search)) return found->recNum;
    if (ifMissing == IfMissing::leave) return 0;

    // The new number is returned only when the field was set and the save succeeded. A failure in
    // any step gives 0.
    const auto created = def->getItem(newItem);
    return created && created->setField(field, text) && created->save() == RC_OK ? created->recNum : 0;
}
