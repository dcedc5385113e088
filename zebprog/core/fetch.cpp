#include "zebprog/core/fetch.h"

std::optional<DbRequest> ToDbRequest(ItemCmd cmd, Fetch how) {
    std::uint32_t flags = how.includeDeleted ? DBFLAG_WALK_DELETED : DBFLAG_WALK_UNDELETED;
    if (how.forChange) flags |= DBFLAG_USE;
    switch (cmd) {
        case firstItem: return DbRequest{DB_FIRST, flags};
        case prevItem: return DbRequest{DB_PREV, flags};
        case nextItem: return DbRequest{DB_NEXT, flags};
        case lastItem: return DbRequest{DB_LAST, flags};
        case newItem: return DbRequest{DB_NEW, flags};
        case firstOrNewItem: return DbRequest{DB_FIRST, flags | DBFLAG_NEW_IF_NONE};
        case lastOrNewItem: return DbRequest{DB_LAST, flags | DBFLAG_NEW_IF_NONE};
    }
    return std::nullopt;
}

std::uint32_t ByNumberFlags(Fetch how) {
    std::uint32_t flags = 0;
    if (how.forChange) flags |= DBFLAG_USE;
    if (how.includeDeleted) flags |= DBFLAG_NUMBER_DELETED;
    return flags;
}
