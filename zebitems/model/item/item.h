#pragma once

#include "zebdb/db_rec.h"
#include "zebitems/model/link/link_list.h"

class ZEBItemDef;

/// While false, unpacking an item reads past the stored links and leaves the object's link list as it was.
/// Each thread has its own, so that loading a definition on one does not disturb another.
extern thread_local bool GlobalUnpackLinkList;

/// A database record with links: the class of every user-defined type, and the base of the system's own.
class ZEBItem : public ZEBVDbRec {
public:
    ZEBLinkList linkList{this};

    ZEBItemDef* itemDef() const;

    RecPtr<> newInstance() const override;
    void setItemDefAndInitItem(ZEBRecDef* def) override;
    RecPtr<> constructRec(RecType type = 0) const override;
    /// The copy keeps the links; saving it makes their back links.
    RecPtr<> copyRec() const override;

    RecPtr<> getItem(ItemCmd cmd, Fetch how = {}) const override;
    RecPtr<> getItem(RecNum number, Fetch how = {}) const override;
    ZEBString getField(FieldNum number, FieldText form = FieldText::display, int width = 0) const override;

    /// The link list, then the database record.
    ResultCode pack(ZEBPackBuffer& buffer) const override;
    [[nodiscard]] ResultCode unpack(ZEBPackBuffer& buffer) override;
    /// Stores the record and the back links in its partners in one transaction.
    [[nodiscard]] ResultCode save() override;

    ResultCode addLink(RecNum linkedRecNum, LinkKind kind = LinkKind::user,
                       const ZEBString& relationship = {}, Duplicates duplicates = Duplicates::allow) {
        return linkList.addLink(linkedRecNum, kind, relationship, duplicates);
    }
};

/// The class of every user-defined sub-record type.
class ZEBSubItem : public ZEBSubRec {
public:
    RecPtr<> newInstance() const override;
    ZEBString getField(FieldNum number, FieldText form = FieldText::display, int width = 0) const override;
};
