#pragma once

#include <vector>

#include "zebdb/index_tag.h"

inline constexpr int GENERAL_ITEM_INDEX_ENTRY_KEY_SIZE = 31;
inline constexpr int itemIndexEntrySize = 39;
inline constexpr auto indexFileExtension = ".dbi";

struct KeyField {
    FieldNum fieldNum = 0;
    FieldType type = FIELD_TYPE_HEADER;
};

/// What the module keeps with the descriptor of a user's index, whose id is its definition's record number.
class AIndexTagInfo : public IndexTagInfo {
public:
    std::vector<KeyField> keyFields;

    /// The module's part of a quick list's upkeep: the line's text for a record of the index's type. The
    /// database library keeps the lines themselves, one per record, because it alone knows which saves
    /// commit, and writes the file once per transaction; so no partial text is ever written back.
    ZEBString quickListText(const ZEBRec& rec) const override;
};

/// Null unless the index is a user's that has keys to walk by, which a quick list has not.
const std::vector<KeyField>* KeyFieldsOf(const INDEX_TAG* tag);

bool IsKeyType(FieldType type);

/// The key callback of every user's index. A key is its fields one after another. A text has 22 bytes at most
/// and a zero; the last text to fit is cut to what room is left, and a number that does not fit ends the key.
/// So a range takes in every key that may belong to a value within its bounds, and the search decides.
ResultCode ItemIndexKeyCallback(KeyCommand command, const INDEX_TAG& tag, const KeyRequest& request);

template <class Value>
ResultCode KeyOrder(Value a, Value b) {
    return a < b ? RC_LESS : b < a ? RC_GREATER : RC_EQUAL;
}
