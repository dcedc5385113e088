#include "zebprog/core/file.h"

#include <QFile>
#include <QSaveFile>

ResultCode ZEBFile::load(QByteArray& contents) const {
    QFile file(name_);
    if (name_.isEmpty() || !file.open(QIODevice::ReadOnly)) return RC_OPEN_FAILED;
    QByteArray read = file.readAll();
    if (file.error() != QFile::NoError) return RC_READ_FAILED;
    contents = std::move(read);
    return RC_OK;
}

ResultCode ZEBFile::save(QByteArrayView contents) const {
    QSaveFile file(name_);
    if (name_.isEmpty() || !file.open(QIODevice::WriteOnly)) return RC_OPEN_FAILED;
    // commit() overlooks a failure of its own flush, which is where a full disk shows.
    const bool written = file.write(contents.data(), contents.size()) == contents.size() && file.flush();
    return written && file.commit() ? RC_OK : RC_WRITE_FAILED;
}

ResultCode FormatFileName(ZEBString& name, const ZEBString& extension) {
    const qsizetype start = name.lastIndexOf('/') + 1;
    const QStringView file = QStringView(name).sliced(start);
    if (file.trimmed().isEmpty() || file == u"." || file == u"..") return RC_REFUSED;
    if (const qsizetype dot = file.lastIndexOf('.'); dot > 0) name.truncate(start + dot);
    name += extension;
    return RC_OK;
}

ZEBString GetEnvironmentVariableA(const char* name) {
    return qEnvironmentVariable(name);
}
