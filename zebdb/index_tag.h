#pragma once

#include <QByteArray>

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "zebprog/core/field_info.h"

inline constexpr int MAX_INDEXES = 100;

// Entries name a record by its position: (number - 1) * recordSize + firstRecPosition.
inline constexpr std::uint32_t recordSize = 1;
inline constexpr std::uint32_t firstRecPosition = 4;
/// Where a record that was never saved stands: after all the others.
inline constexpr RecNum unsavedRecNum = std::numeric_limits<RecNum>::max() - firstRecPosition;
inline constexpr RecNum highestRecNum = unsavedRecNum - 1;

constexpr std::uint32_t RecPosition(RecNum number) {
    return (number - 1) * recordSize + firstRecPosition;
}
constexpr RecNum RecNumAt(std::uint32_t position) {
    return (position - firstRecPosition) / recordSize + 1;
}

/// The most bytes of an entry that a key callback may give to its key.
inline constexpr int largestKeySize = 304;

/// One entry of an index. What is stored of it starts at `recPosition` and has the index's entry size.
struct INDEX_ENTRY_E {
    std::uint32_t reserved[2] = {};
    std::uint32_t recPosition = 0;
    /// These two are the key callback's.
    std::uint32_t word = 0;
    std::array<char, largestKeySize> key = {};
};

/// The values between which one key field must lie. A bound without a type is no bound.
struct KeyBounds {
    ZEBFieldInfo start;
    ZEBFieldInfo stop;
};

/// The part of an index that a search needs, by key field. Later fields may be left out.
using KeyRange = std::vector<KeyBounds>;

enum KeyCommand : int {
    /// Builds `result` for the record. RC_NOT_FOUND when the index has none for it.
    KEY_BUILD_ENTRY = 304,
    /// RC_LESS, RC_EQUAL or RC_GREATER as `entry` stands to `other`.
    KEY_COMPARE = 305,
    /// RC_OK in `range`, RC_LESS before it, RC_GREATER after it, RC_KEY_DIFFERS among it but not wanted.
    KEY_TEST_RANGE = 307,
    /// Builds a `result` that stands just before `range`. RC_NO_SEARCH_KEY when that has no start.
    KEY_BUILD_SEARCH_KEY = 308,
    /// RC_GREATER when `entry` stands after `range`.
    KEY_COMPARE_WITH_STOP = 309,
};

/// What a key command works on.
struct KeyRequest {
    RecNum recNum = 0;
    RecType recType = 0;
    /// Null for an index of all types, whose entries are built without loading any record.
    const ZEBRec* rec = nullptr;
    INDEX_ENTRY_E* result = nullptr;

    const INDEX_ENTRY_E* entry = nullptr;
    const INDEX_ENTRY_E* other = nullptr;
    /// Equal keys compare equal, where the records' positions would otherwise decide.
    bool ignorePosition = false;
    const KeyRange* range = nullptr;
};

struct INDEX_TAG;
/// Called from any thread, also from within SQLite, so it must not use the database.
using KeyCallback = ResultCode (*)(KeyCommand command, const INDEX_TAG& tag, const KeyRequest& request);

/// What the owner of an index keeps with it.
class IndexTagInfo {
public:
    virtual ~IndexTagInfo() = default;
    /// The text of the record's line in a quick list.
    virtual ZEBString quickListText(const ZEBRec& rec) const = 0;
};

enum IndexFlag : std::uint32_t {
    INDEX_ALL_TYPES = 0x01,
    INDEX_QUICK_LIST = 0x20,  ///< A text file with a line per record, in place of entries.
};

/// Describes an index. It never changes once it is in a table, so any thread may read it.
struct INDEX_TAG {
    /// Tells the index from the others in the file, for as long as it exists.
    RecNum id = 0;
    /// The digest of everything that its entries or lines depend on. With another one, it is rebuilt.
    std::int64_t digest = 0;
    std::uint32_t flags = 0;
    RecType recType = 0;
    ZEBString name;
    ZEBString fileName;
    int entrySize = 0;
    KeyCallback keyCallback = nullptr;
    std::shared_ptr<const IndexTagInfo> tagInfo;

    bool isQuickList() const { return flags & INDEX_QUICK_LIST; }
    bool coversAllTypes() const { return flags & INDEX_ALL_TYPES; }
    bool covers(RecType type) const { return coversAllTypes() || type == recType; }

    ResultCode compare(const INDEX_ENTRY_E& entry, const INDEX_ENTRY_E& other) const {
        return keyCallback(KEY_COMPARE, *this, {.entry = &entry, .other = &other});
    }
    ResultCode testRange(const INDEX_ENTRY_E& entry, const KeyRange& range) const {
        return keyCallback(KEY_TEST_RANGE, *this, {.entry = &entry, .range = &range});
    }
    /// Nothing when the index has no entry for such a record.
    std::optional<INDEX_ENTRY_E> entryOf(RecNum number, RecType type, const ZEBRec* rec) const;
};

using IndexTagPtr = std::shared_ptr<const INDEX_TAG>;

/// The same number for the same bytes, in every process and on every machine.
std::int64_t Digest(QByteArrayView bytes);
