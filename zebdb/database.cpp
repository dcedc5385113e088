/*
 * Answers questions about an open database by passing them to the DbFile it owns, while the record
 * count is read from the stored records themselves.
 */
#include "zebdb/database.h"

#include "zebdb/storage/db_file.h"
#include "zebdb/storage/stored_rec.h"

ZEBDb::ZEBDb(ZEBString fileName, OpenMode mode)
    : file_(std::make_unique<DbFile>(std::move(fileName), mode)) {}

ZEBDb::~ZEBDb() = default;

ResultCode ZEBDb::openResult() const {
    return file_->openResult();
}

const ZEBString& ZEBDb::fileName() const {
    return file_->name();
}

OpenMode ZEBDb::openMode() const {
    return file_->mode();
}

RecNum ZEBDb::numRecs() const {
    RecNum count = 0;
    // Both a file that did not open and a failed read give 0.
    if (openResult() == RC_OK)
        Attempt(DbAction::read, fileName(), [&] { count = StoredRec::highestNum(file_->thread().sql); });
    return count;
}

std::uint64_t ZEBDb::typeStamp(RecType type) const {
    return file_->typeStamp(type);
}
