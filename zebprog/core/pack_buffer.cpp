/*
 * Copies raw bytes into and out of one buffer. Reads and writes share a position, so what was just
 * written can be read only after rewind().
 */
#include "zebprog/core/pack_buffer.h"

#include <bit>
#include <cstring>

#include "zebprog/core/check.h"

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory.");

// The first write detaches bytes_ into its own copy, so the caller's bytes stay unchanged.
ZEBPackBuffer::ZEBPackBuffer(QByteArrayView bytes)
    : bytes_(QByteArray::fromRawData(bytes.data(), bytes.size())) {}

void ZEBPackBuffer::write(const void* bytes, qsizetype size) {
    if (size <= 0) return;
    // Writing before the end replaces bytes; the buffer grows only by what runs past it.
    if (size > remaining()) bytes_.resize(offset_ + size);
    std::memcpy(bytes_.data() + offset_, bytes, size);
    offset_ += size;
}

bool ZEBPackBuffer::read(void* bytes, qsizetype size) {
    if (!Check(size >= 0 && size <= remaining(), "curOffset + Size <= bufferSize")) return false;
    if (size > 0) std::memcpy(bytes, bytes_.constData() + offset_, size);
    offset_ += size;
    return true;
}
