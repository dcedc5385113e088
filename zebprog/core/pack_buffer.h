#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <type_traits>

#include "zebprog/core/result.h"

/// The bytes that records and values pack into and unpack from, little-endian, with one position.
class ZEBPackBuffer {
public:
    /// An empty buffer to write to.
    ZEBPackBuffer() = default;
    /// A buffer to read `bytes` from. It does not copy them, so they must outlive it.
    explicit ZEBPackBuffer(QByteArrayView bytes);

    QByteArrayView data() const { return bytes_; }
    qsizetype dataSize() const { return bytes_.size(); }
    qsizetype curOffset() const { return offset_; }
    qsizetype remaining() const { return bytes_.size() - offset_; }
    void rewind() { offset_ = 0; }

    /// Passes over bytes that were read through data().
    void skip(qsizetype size) { offset_ += qBound(qsizetype{0}, size, remaining()); }

    void write(const void* bytes, qsizetype size);
    /// Reading past the end fails a check and leaves `bytes` and the position as they were.
    bool read(void* bytes, qsizetype size);

    template <class Number>
    void put(Number value) {
        static_assert(std::is_arithmetic_v<Number>);
        write(&value, sizeof value);
    }
    /// The next value, or 0 after a failed check when the buffer ends first.
    template <class Number>
    Number get() {
        static_assert(std::is_arithmetic_v<Number>);
        Number value{};
        read(&value, sizeof value);
        return value;
    }

private:
    QByteArray bytes_;
    qsizetype offset_ = 0;
};

/// A field value that knows its own stored form.
class ZEBPackObject {
public:
    virtual ResultCode pack(ZEBPackBuffer& buffer) const = 0;
    /// RC_DAMAGED, without a check, for bytes that are no such value.
    virtual ResultCode unpack(ZEBPackBuffer& buffer) = 0;
    virtual ResultCode clear() = 0;

protected:
    ~ZEBPackObject() = default;
};
