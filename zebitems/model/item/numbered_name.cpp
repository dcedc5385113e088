/*
 * Saves an item, first naming it by its record number if it has no name.
 */
#include "zebitems/model/item/numbered_name.h"

#include <memory>

#include "zebdb/transaction.h"

ResultCode SaveWithNumberedName(ZEBItem& item, ZEBString& name, const ZEBString& prefix) {
    if (!name.isEmpty()) return item.ZEBItem::save();

    // Within the transaction nobody else can take the next number.
    ZEBTransaction transaction(*item.db());
    if (transaction.result() != RC_OK) return transaction.result();
    // An unsaved item has number 0 and takes the next one: with 41 records, the prefix and 42.
    name = prefix + ZEBString::number(item.recNum != 0 ? item.recNum : item.numRecs() + 1);
    // The name lives inside the item, so the handler holds the item too.
    transaction.onRollback([&name, alive = std::shared_ptr(Hold(&item))] { name.clear(); });
    const ResultCode result = item.ZEBItem::save();
    return result == RC_OK ? transaction.commit() : result;
}
