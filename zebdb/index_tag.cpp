/*
 * Builds entries through the key callback, where any result but RC_OK means no entry, and computes
 * digests.
 */
#include "zebdb/index_tag.h"

#include <QCryptographicHash>
#include <QtEndian>

std::optional<INDEX_ENTRY_E> INDEX_TAG::entryOf(RecNum number, RecType type, const ZEBRec* rec) const {
    INDEX_ENTRY_E entry;
    const KeyRequest request{.recNum = number, .recType = type, .rec = rec, .result = &entry};
    if (keyCallback(KEY_BUILD_ENTRY, *this, request) != RC_OK) return std::nullopt;
    return entry;
}

std::int64_t Digest(QByteArrayView bytes) {
    // Takes the first eight of the sixteen MD5 bytes, in a fixed byte order.
    return qFromLittleEndian<std::int64_t>(
        QCryptographicHash::hash(bytes, QCryptographicHash::Md5).constData());
}
