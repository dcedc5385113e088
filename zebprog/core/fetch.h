#pragma once

#include <cstdint>
#include <optional>

/// Which record to fetch. The numbers are stored in function options.
enum ItemCmd : std::int32_t {
    firstItem = 1,
    prevItem = 2,
    nextItem = 3,
    lastItem = 4,
    newItem = 5,
    firstOrNewItem = 6,
    lastOrNewItem = 7,
};

/// The commands of ZEBRec::newRec.
enum DbCmd : std::int32_t {
    DB_FIRST = 67,
    DB_NEXT = 68,
    DB_PREV = 69,
    DB_LAST = 70,
    DB_NEW = 71,
    DB_BY_NUMBER = 72,
};

/// The flags of ZEBRec::newRec.
enum DbFlag : std::uint32_t {
    DBFLAG_NEW_IF_NONE = 0x10000,
    DBFLAG_USE = 0x80000,               ///< Lock the record; one in use elsewhere gives null and a message.
    DBFLAG_NUMBER_DELETED = 0x200000,   ///< A fetch by number also gives a deleted record.
    DBFLAG_WALK_DELETED = 0x1000000,    ///< A walk also stops at deleted records.
    DBFLAG_WALK_UNDELETED = 0x2000000,  ///< A walk skips them, as it does with neither flag.
};

/// How a definition fetches a record.
struct Fetch {
    bool forChange = false;  ///< DBFLAG_USE
    bool includeDeleted = false;
};

/// What an ItemCmd asks of ZEBRec::newRec.
struct DbRequest {
    DbCmd cmd;
    std::uint32_t flags;
};

/// Nullopt for a number that is no command.
std::optional<DbRequest> ToDbRequest(ItemCmd cmd, Fetch how = {});
/// The flags of a fetch by number.
std::uint32_t ByNumberFlags(Fetch how);
