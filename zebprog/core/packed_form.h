#pragma once

// The pieces that packed records and arrays are made of. docs/file-formats.md gives the whole layout.

#include <cstdint>
#include <limits>

#include "zebprog/core/pack_buffer.h"

/// A count takes seven bits a byte, the lowest first. This bit is set in all bytes but the last.
inline constexpr std::uint8_t countContinues = 0x80;
inline constexpr int countBitsPerByte = 7;

inline void PackCount(ZEBPackBuffer& buffer, std::uint32_t count) {
    for (; count >= countContinues; count >>= countBitsPerByte)
        buffer.put(static_cast<std::uint8_t>(count | countContinues));
    buffer.put(static_cast<std::uint8_t>(count));
}

/// Appends bytes after their count.
inline void PackSized(ZEBPackBuffer& buffer, QByteArrayView bytes) {
    PackCount(buffer, static_cast<std::uint32_t>(bytes.size()));
    buffer.write(bytes.data(), bytes.size());
}

/// Reads bytes that may be damaged. Once a read has failed, ok() stays false and every read gives nothing.
class PackedReader {
public:
    explicit PackedReader(QByteArrayView bytes) : rest_(bytes) {}
    /// Starts at the buffer's position, and leaves that alone until finish().
    explicit PackedReader(const ZEBPackBuffer& buffer) : rest_(buffer.data().sliced(buffer.curOffset())) {}

    bool ok() const { return ok_; }
    /// Moves the buffer past what was read.
    void finish(ZEBPackBuffer& buffer) const { buffer.skip(buffer.remaining() - rest_.size()); }

    std::uint8_t byte() {
        const QByteArrayView one = take(1);
        return one.isEmpty() ? 0 : static_cast<std::uint8_t>(one.front());
    }
    std::uint32_t count() {
        using Limits = std::numeric_limits<std::uint32_t>;
        std::uint64_t value = 0;
        for (int shift = 0; shift < Limits::digits; shift += countBitsPerByte) {
            const std::uint8_t next = byte();
            value |= static_cast<std::uint64_t>(next & ~countContinues) << shift;
            if (value > Limits::max()) break;
            if (!(next & countContinues)) return ok_ ? static_cast<std::uint32_t>(value) : 0;
        }
        fail();
        return 0;
    }
    QByteArrayView sized() { return take(count()); }

private:
    QByteArrayView take(qsizetype size) {
        if (size > rest_.size()) {
            fail();
            return {};
        }
        const QByteArrayView taken = rest_.first(size);
        rest_ = rest_.sliced(size);
        return taken;
    }
    void fail() {
        ok_ = false;
        rest_ = {};
    }

    QByteArrayView rest_;
    bool ok_ = true;
};
