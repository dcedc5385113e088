#pragma once

#include <QByteArray>

#include "zebprog/core/result.h"
#include "zebprog/core/text.h"

/// A small file that is read and written whole. It keeps no state but its name, so any thread may use it.
class ZEBFile {
public:
    ZEBFile() = default;
    explicit ZEBFile(ZEBString name) : name_(std::move(name)) {}

    const ZEBString& name() const { return name_; }

    /// RC_OPEN_FAILED or RC_READ_FAILED leave `contents` as it was.
    [[nodiscard]] ResultCode load(QByteArray& contents) const;
    /// Writes a temporary file and renames it, so that a reader sees the old contents or the new, never a
    /// part. RC_OPEN_FAILED or RC_WRITE_FAILED leave the old contents.
    [[nodiscard]] ResultCode save(QByteArrayView contents) const;

private:
    ZEBString name_;
};

/// Gives `name` the extension (".dbi") in place of its own. RC_REFUSED when it names no file.
ResultCode FormatFileName(ZEBString& name, const ZEBString& extension);

/// The variable's value, or an empty text when it is unset.
ZEBString GetEnvironmentVariableA(const char* name);
