#pragma once

#include <vector>

#include "zebdb/index_tag.h"

/// The most that the key of a user's index holds: three texts whole, and 37 bytes more.
inline constexpr int GENERAL_ITEM_INDEX_ENTRY_KEY_SIZE = largestKeySize;
/// The bytes of an entry before its key: the record's position, twice.
inline constexpr int keyOffset = 8;
/// What a text keeps in a key, before its zero; so a key orders texts by their first 22 characters.
inline constexpr qsizetype keyTextChars = 22;
inline constexpr auto indexFileExtension = ".dbi";
/// Goes into the digest of every index with keys, so that keys of an earlier layout are rebuilt: 2 since
/// texts keep 22 characters rather than 22 bytes.
inline constexpr std::int32_t keyLayout = 2;

struct KeyField {
    FieldNum fieldNum = 0;
    FieldType type = FIELD_TYPE_HEADER;
};

/// What the module keeps with the descriptor of a user's index, whose id is its definition's record number.
class AIndexTagInfo : public IndexTagInfo {
public:
    explicit AIndexTagInfo(std::vector<KeyField> fields);

    const std::vector<KeyField> keyFields;
    /// As many bytes as the fields may need, up to GENERAL_ITEM_INDEX_ENTRY_KEY_SIZE.
    const int keySize;

    /// The module's part of a quick list's upkeep: the line's text for a record of the index's type. The
    /// database library keeps the lines themselves, one per record, because it alone knows which saves
    /// commit, and writes the file once per transaction; so no partial text is ever written back.
    ZEBString quickListText(const ZEBRec& rec) const override;
};

/// Null unless the index is a user's that has keys to walk by, which a quick list has not.
const std::vector<KeyField>* KeyFieldsOf(const INDEX_TAG* tag);

bool IsKeyType(FieldType type);

/// The key callback of every user's index. A key is its fields one after another. A text has its first 22
/// characters and a zero, and room for them whatever their letters. Only when the fields need more than
/// GENERAL_ITEM_INDEX_ENTRY_KEY_SIZE is the last text to fit cut to what room is left, never inside a
/// character, and a number that does not fit ends the key. So a range takes in every key that may belong to a
/// value within its bounds, and the search decides.
ResultCode ItemIndexKeyCallback(KeyCommand command, const INDEX_TAG& tag, const KeyRequest& request);

template <class Value>
ResultCode KeyOrder(Value a, Value b) {
    return a < b ? RC_LESS : b < a ? RC_GREATER : RC_EQUAL;
}
