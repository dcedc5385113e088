#pragma once

#include <algorithm>
#include <cstddef>

#include "zebdb/index_tag.h"

/// Reads entries from their stored form, one after another, into one place. Most are far shorter than the key
/// area, and clearing only what the one before left beyond their end spares clearing all of it at each step
/// of a search of the index. An entry that it gives holds until its next read.
class EntryReader {
public:
    static constexpr qsizetype storedFrom = offsetof(INDEX_ENTRY_E, recPosition);
    static constexpr qsizetype largestEntrySize = sizeof(INDEX_ENTRY_E) - storedFrom;

    const INDEX_ENTRY_E& read(QByteArrayView stored) {
        const qsizetype size = std::min(stored.size(), largestEntrySize);
        char* const bytes = reinterpret_cast<char*>(&entry_) + storedFrom;
        std::copy_n(stored.data(), size, bytes);
        if (size < used_) std::fill(bytes + size, bytes + used_, '\0');
        used_ = size;
        return entry_;
    }

private:
    INDEX_ENTRY_E entry_;
    qsizetype used_ = 0;
};
