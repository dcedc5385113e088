/*
 * Provides the index that orders the records of all types by type and, within a type, by position.
 * AddItemTypeIndex puts its tag into the table, and from then on ItemTypeIndexKeyCallback builds,
 * compares and tests its entries. Type 0 stands for no restriction in ranges and searches.
 */
#include "zebitems/model/index/type_index.h"

#include <cstring>

#include "zebdb/database.h"
#include "zebdb/index_control.h"
#include "zebitems/model/index/index_key.h"
#include "zebprog/core/file.h"

namespace {

// An entry has the type in its word, and the record's position again in its key.
constexpr int typeEntrySize = 12;

INDEX_ENTRY_E TypeEntry(RecType type, std::uint32_t position) {
    INDEX_ENTRY_E entry{.recPosition = position, .word = type};
    std::memcpy(entry.key.data(), &position, sizeof position);
    return entry;
}

// The type is the start of the range's first part; an empty range, or a value that is no integer,
// gives 0.
RecType TypeOf(const KeyRange* range) {
    const ZEBInt* type = range && !range->empty() ? range->front().start.as<ZEBInt>() : nullptr;
    return type ? type->asRecNum() : 0;
}

}  // namespace

ResultCode AddItemTypeIndex(ZEBDb& db, int noIndexControl) {
    INDEX_TAG tag{.id = itemTypeIndexId,
                  .digest = Digest("Item Type"),
                  .flags = INDEX_ALL_TYPES,
                  .name = "Item Type",
                  .fileName = db.fileName(),
                  .entrySize = typeEntrySize,
                  .keyCallback = ItemTypeIndexKeyCallback};
    // The index's file must never be the database itself.
    if (FormatFileName(tag.fileName, indexFileExtension) != RC_OK || tag.fileName == db.fileName())
        tag.fileName += indexFileExtension;
    // This replaces the whole table, so it has to come before other indexes are registered.
    db.indexes().assign({std::make_shared<INDEX_TAG>(std::move(tag))});
    return noIndexControl ? RC_OK : IndexControl(db);
}

KeyRange ItemTypeRange(RecType type) {
    if (type == 0) return {};
    const ZEBFieldInfo value(FIELD_TYPE_RECNUM, ZEBInt(type));
    return {{value, value}};
}

ResultCode ItemTypeIndexKeyCallback(KeyCommand command, const INDEX_TAG&, const KeyRequest& request) {
    const INDEX_ENTRY_E* entry = request.entry;
    const RecType wanted = TypeOf(request.range);
    switch (command) {
        case KEY_BUILD_ENTRY:
            *request.result = TypeEntry(request.recType, RecPosition(request.recNum));
            return RC_OK;
        case KEY_COMPARE:
            // Position breaks ties within a type: for two entries of type 5 at positions 100 and
            // 200 the first is less, unless positions are ignored, when they are equal.
            return entry->word != request.other->word || request.ignorePosition
                       ? KeyOrder(entry->word, request.other->word)
                       : KeyOrder(entry->recPosition, request.other->recPosition);
        case KEY_TEST_RANGE:
            // Outside the range, the result tells on which side of the wanted type the entry lies.
            return wanted == 0 || entry->word == wanted ? RC_OK : KeyOrder(entry->word, wanted);
        case KEY_BUILD_SEARCH_KEY:
            *request.result = TypeEntry(wanted, 0);
            // Position 0 places the search key at the start of the type's entries.
            return wanted != 0 ? RC_OK : RC_NO_SEARCH_KEY;
        case KEY_COMPARE_WITH_STOP: return wanted != 0 && entry->word > wanted ? RC_GREATER : RC_OK;
    }
    return RC_UNKNOWN_COMMAND;
}
