/*
 * Coordinates processes through one-byte locks on the ".lock" file: one byte for the open mode,
 * one to let openings happen in turn, and one for each locked record. The constructor takes the
 * first two, and endOpening() gives back the second. Record locks are counted in uses_, since the
 * system sees a single owner for the whole process.
 */
#include "zebdb/storage/lock_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>

#include "zebdb/storage/db_error.h"

namespace {

// Each record has the byte of its number; these two lie outside that range.
constexpr off_t presenceByte = 0;
// The shift is done in off_t because 32 places would be too many for an int.
constexpr off_t openingByte = off_t{1} << 32;

constexpr mode_t asTheUmaskAllows = 0666;

struct flock OneByte(short type, off_t byte) {
    // The fields not named become zero, which matters for l_pid: the F_OFD commands refuse any
    // other value.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
}

/// These locks belong to the open file, so closing another descriptor of it does not drop them.
bool SetLock(int descriptor, short type, off_t byte, int command = F_OFD_SETLK) {
    // A refusal because of someone else's lock gives false, a signal during the call leads to
    // another try, and any other error throws.
    struct flock lock = OneByte(type, byte);
    while (fcntl(descriptor, command, &lock) != 0) {
        if (errno == EAGAIN || errno == EACCES) return false;
        if (errno != EINTR) throw DbError{RC_OPEN_FAILED, "The disk does not allow files to be locked."};
    }
    return true;
}

void Unlock(int descriptor, off_t byte) {
    struct flock lock = OneByte(F_UNLCK, byte);
    fcntl(descriptor, F_OFD_SETLK, &lock);
}

/// The kind of lock that another process has on the byte, or F_UNLCK.
short LockElsewhere(int descriptor, off_t byte) {
    // Asking about a write lock finds both kinds, since it conflicts with readers and writers
    // alike. Locks taken through this same descriptor do not conflict and are not reported.
    struct flock lock = OneByte(F_WRLCK, byte);
    return fcntl(descriptor, F_OFD_GETLK, &lock) == 0 ? lock.l_type : short{F_UNLCK};
}

}  // namespace

LockFile::LockFile(const ZEBString& dbFileName, OpenMode mode)
    : descriptor_(open(QFile::encodeName(dbFileName + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                       asTheUmaskAllows)) {
    if (descriptor_ < 0) {
        throw DbError{RC_OPEN_FAILED,
                      errno == ENOSPC ? "The disk is full." : "Its folder is missing or read-only."};
    }
    try {
        // The destructor does not run when a constructor throws, so the descriptor has to be
        // closed here.
        announce(mode);
    } catch (const DbError&) {
        close(descriptor_);
        throw;
    }
}

LockFile::~LockFile() {
    close(descriptor_);
}

void LockFile::announce(OpenMode mode) {
    // Multi-user processes share a read lock on this byte, while single-user mode needs a write
    // lock and so tolerates nobody else. A read lock found after a refusal therefore means that
    // this process asked for exclusive use.
    if (!SetLock(descriptor_, mode == OpenMode::exclusive ? F_WRLCK : F_RDLCK, presenceByte)) {
        throw DbError{RC_IN_USE,
                      LockElsewhere(descriptor_, presenceByte) == F_RDLCK
                          ? "It is in use in multi-user mode, so it can only be opened in that mode."
                          : "It is in use by another copy of the program, in single-user mode."};
    }
    SetLock(descriptor_, F_WRLCK, openingByte, F_OFD_SETLKW);
}

void LockFile::endOpening() {
    Unlock(descriptor_, openingByte);
}

bool LockFile::lockRecord(RecNum number) {
    const std::lock_guard lock(mutex_);
    // The system is asked only for the first use. Two calls for record 7 make its count 2; the
    // first unlock leaves 1 and the second frees the byte.
    if (!uses_.contains(number) && !SetLock(descriptor_, F_WRLCK, number)) return false;
    ++uses_[number];
    return true;
}

void LockFile::unlockRecord(RecNum number) {
    const std::lock_guard lock(mutex_);
    const auto use = uses_.find(number);
    if (use == uses_.end() || --use->second > 0) return;
    uses_.erase(use);
    Unlock(descriptor_, number);
}

bool LockFile::isLockedElsewhere(RecNum number) const {
    return LockElsewhere(descriptor_, number) != F_UNLCK;
}
