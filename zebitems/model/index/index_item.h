#pragma once

#include "zebitems/model/item/item_def.h"

/// One key field of an index.
class AIndexFieldSubItem : public ZEBSubRec {
public:
    enum Field : FieldNum { fieldNumField = 1 };

    /// A field of the indexed type.
    ZEBInt fieldNum;

    RecPtr<> newInstance() const override;
};

/// What openIndex() does once the index is in the database's table.
enum class IndexOpening { registerOnly, open, reindex };

/// A stored index definition. Saving, changing or deleting one takes effect at once.
class AIndexItem : public ZEBItem {
public:
    enum Field : FieldNum { nameField = 2, indexedTypeField, keyFieldsField, quickListField };

    static constexpr int maxNameLength = 8;

    /// Also the stem of the index's file name.
    ZEBString name;
    /// The type whose records the index orders.
    ZEBInt indexedType;
    SubRecArray<AIndexFieldSubItem> keyFields{this};
    /// 1 when the index is a text file with a line for each record.
    ZEBInt quickList;

    RecPtr<> newInstance() const override;
    /// Refuses, with a message, a name that cannot be a file's or is another index's, and a 101st index.
    [[nodiscard]] ResultCode save() override;

    /// Gives the index its place in the item database's table, or brings that place up to date.
    ResultCode openIndex(IndexOpening opening = IndexOpening::open) const;
};

// The definitions without their forms, which the module's Construct...Def functions add. The first brings
// the second as ownElementDef(AIndexItem::keyFieldsField).
std::unique_ptr<ZEBItemDef> MakeIndexItemDef(ZEBModule* module, RecType type, ZEBDb* db);
std::unique_ptr<ZEBSubItemDef> MakeIndexFieldSubItemDef(ZEBModule* module, RecType type = 0);

/// Registers every stored index and opens them, rebuilding those that need it. An index that cannot be
/// opened is reported, and the others still open. A null `db` is the item database.
ResultCode OpenItemIndexes(ZEBDb* db);
/// The same for definitions that were stored, changed or deleted since, such as by another process. A
/// definition refused as before is not reported again.
ResultCode OpenNewItemIndexes(ZEBDb* db = nullptr);

/// The number of the index that record `recNum` defines, or 0. Record 1 stands for the item-type index.
int FindIndexNumGivenRecNum(ZEBDb* db, RecNum recNum);
/// The index with that name, ignoring case, or null. A `recType` other than 0 is checked against it.
RecPtr<AIndexItem> FindIndexItemGivenName(const ZEBString& name, RecType recType = 0);

/// Makes the entries and the file of index number `indexNum` anew. A failure has been explained to the user.
ResultCode ReindexItemIndex(const AIndexItem& item, ZEBDb& db, int indexNum);
/// Rebuilds the item-type index and every stored index. A null `db` is the item database.
ResultCode ReindexAllItemIndexes(ZEBDb* db = nullptr);
