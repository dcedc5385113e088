#pragma once

#include <cstdint>
#include <utility>

#include "zebdb/database.h"
#include "zebitems/model/item/item_def.h"

/// Tells a cache of what was read from the records of one type when to start again. A thread sees its own
/// unfinished transaction and other threads do not, so such a cache belongs to one thread.
class TypeWatch {
public:
    explicit TypeWatch(RecType type) : type_(type) {}

    /// Whether a record of the type, or the set of definitions, changed since the last call. True at first.
    bool hasChanged() {
        const ZEBDb* db = ItemDb();
        const State now{ZEBRecDef::generation(), db ? db->typeStamp(type_) : 0};
        return std::exchange(seen_, now) != now;
    }

private:
    using State = std::pair<std::uint64_t, std::uint64_t>;

    RecType type_;
    State seen_;
};
