#pragma once

/// What an operation answers. The numbers are part of the libraries' interface.
enum ResultCode : int {
    RC_OK = 0,

    RC_EQUAL = -10000,
    RC_LESS = -10001,
    RC_GREATER = -10002,
    RC_ENTRY_REACHED = -10003,  ///< An index move arrived at an entry.
    RC_NOT_LOADED = -10006,     ///< Not loadable, not saved, or cancelled.
    RC_NO_ICON_SUBRECORD = -10008,
    RC_NO_INDEX_STATUS = -11010,
    RC_NOT_INDEXED = -11011,  ///< Neither record is of the index's type.
    RC_KEY_DIFFERS = -12002,

    RC_NO_MATCH = 10001,
    RC_END = 10004,  ///< End of a walk, or nothing of that name or number.
    RC_NOT_FOUND = 10005,
    RC_UNKNOWN_COMMAND = 10007,
    RC_REFUSED = 10012,
    RC_NOT_OPEN = 10015,
    RC_NO_LINK_RECORD = 10017,
    RC_USER_CANCELED = 10018,
    RC_ARRAY_FULL = 10020,
    RC_INVALID_INPUT = 10021,

    RC_OPEN_FAILED = 11006,
    RC_READ_FAILED = 11007,
    RC_DAMAGED = 11008,
    RC_IN_USE = 11009,
    RC_STALE = 11012,  ///< The stored record changed after this copy was read.
    RC_WRONG_FORMAT = 11013,
    RC_WRITE_FAILED = 110011,
    RC_NO_SUCH_ARRAY = 110021,
    RC_LIBRARY_LOAD_FAILED = 110022,
    RC_INDEX_WRITE_FAILED = 120005,
    RC_NO_SEARCH_KEY = 120009,
};
