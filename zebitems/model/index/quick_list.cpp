/*
 * Finds a quick list in the index table, by record type or by index number, and leaves reading its
 * text to LoadQuickListText.
 */
#include "zebitems/model/index/quick_list.h"

#include "zebdb/database.h"
#include "zebdb/index_control.h"
#include "zebitems/model/item/item_def.h"

ResultCode LoadQuickList(RecType type, QByteArray& text) {
    ZEBDb* db = ItemDb();
    if (!db) return RC_END;
    const IndexTable::Tags tags = db->indexes().refreshedTags();
    for (const IndexTagPtr& tag : *tags) {
        if (tag && tag->isQuickList() && tag->recType == type) return LoadQuickListText(*db, *tag, text);
    }
    return RC_END;
}

ResultCode LoadQuickListGivenIndexNum(int indexNum, QByteArray& text) {
    ZEBDb* db = ItemDb();
    if (!db) return RC_END;
    // Refreshing comes first, so that the number is looked up among the current definitions.
    db->indexes().refreshedTags();
    const IndexTagPtr tag = db->indexes().at(indexNum);
    return tag && tag->isQuickList() ? LoadQuickListText(*db, *tag, text) : RC_END;
}
