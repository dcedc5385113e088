#pragma once

#include <memory>

#include "zebitems/model/item/item.h"
#include "zebitems/model/item/required_items.h"
#include "zebprog/core/rec_def.h"

class ZEBItemSearch;

/// The file of the database that holds everything.
inline constexpr auto itemDbFileName = "item.db";

/// A loop over the records that pass a search: `for (auto& rec : def.records())`, where `rec` is a
/// RecPtr<ZEBItem> that the loop's body may keep by taking another Hold().
class ItemRange {
public:
    struct End {};
    class Iterator {
    public:
        explicit Iterator(ItemRange& range) : range_(&range) {}
        const RecPtr<ZEBItem>& operator*() const { return range_->current_; }
        Iterator& operator++();
        bool operator==(End) const { return !range_->current_; }

    private:
        ItemRange* range_;
    };

    ItemRange(const ZEBItemDef& def, ZEBSearch* search);
    ~ItemRange();

    Iterator begin();
    End end() const { return {}; }

private:
    const ZEBItemDef& def_;
    std::unique_ptr<ZEBItemSearch> ownSearch_;
    ZEBSearch* search_;
    RecPtr<ZEBItem> current_;
};

/// The definition of a type of database record. Fetching is safe from any thread.
class ZEBItemDef : public ZEBRecDef {
public:
    /// Shares `db`. Without one, finishInit() opens `dbFileName` in the data folder, gives it the item-type
    /// index, and the definition owns it.
    ZEBItemDef(RecDefInfo info, ZEBDb* db, ZEBString dbFileName = itemDbFileName);
    ~ZEBItemDef() override;

    /// getItemDef() for an item type; null when there is none. `anyType` fetches records of every type.
    static ZEBItemDef* find(RecType type);
    /// The type of the definition with that name, ignoring case, or 0.
    static RecType getDefType(const ZEBString& name);

    ResultCode finishInit() override { return finishInit(0); }
    /// With `noIndexControl` set, a database that the definition opens gets its item-type index without
    /// having it checked or built, which is then the caller's job (IndexControl()).
    ResultCode finishInit(int noIndexControl);
    ZEBDb* db() const { return db_; }
    const ZEBString& dbFileName() const { return dbFileName_; }

    /// Declares field 1 of a system definition, which is the record's type.
    void setRecTypeField(FieldType type = FIELD_TYPE_INT);

    /// A search for this type's records in number order (for all records with `anyType`), as fetches without
    /// a search use.
    std::unique_ptr<ZEBItemSearch> defaultSearch() const;

    /// The record that `cmd` reaches from `current`, among those that pass `search`; null at the end.
    RecPtr<ZEBItem> getItem(ItemCmd cmd, const ZEBRec* current = nullptr, ZEBSearch* search = nullptr,
                            Fetch how = {}) const;
    /// The record with that number, whatever its type; null, without a message, when it is missing or
    /// deleted. Number 0 gives a new record.
    RecPtr<ZEBItem> getItem(RecNum number, Fetch how = {}) const;

    ItemRange records(ZEBSearch* search = nullptr) const { return {*this, search}; }

private:
    RecPtr<ZEBItem> fetch(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                          ZEBSearch* search) const;

    ZEBString dbFileName_;
    ZEBDb* db_;
    std::unique_ptr<ZEBDb> ownDb_;
};

/// The definition of one of the module's sub-record types.
class ZEBSubItemDef : public ZEBSubRecDef {
public:
    explicit ZEBSubItemDef(RecDefInfo info);
};

/// The stored record with that number when it is a `Rec`; null for 0 and for a missing or deleted record.
template <class Rec = ZEBItem>
RecPtr<Rec> FetchItem(RecNum number, Fetch how = {}) {
    const auto* general = ZEBItemDef::find(anyType);
    return general && number ? RecCast<Rec>(general->getItem(number, how)) : nullptr;
}

/// A new unsaved record of `type`, or null when the type has no definition or its records are no `Rec`.
template <class Rec = ZEBItem>
RecPtr<Rec> NewItem(RecType type) {
    const auto* def = ZEBItemDef::find(type);
    return def ? RecCast<Rec>(def->getItem(newItem)) : nullptr;
}

/// The database of the general definition, which every definition shares. Null before it is constructed.
ZEBDb* ItemDb();
