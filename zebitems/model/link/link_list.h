#pragma once

#include <QStringList>

#include <memory>
#include <optional>

#include "zebprog/core/rec_array.h"

class ZEBItem;
class ZEBModule;
class ZEBTransaction;

/// One link, kept in the record that it leads from.
class ZEBLinkSubItem : public ZEBSubRec {
public:
    enum Field : FieldNum { linkedRecNumField = 1, relationshipField };

    ZEBInt linkedRecNum;
    ZEBString relationship;
    /// The linked record holds the link back. Not stored: a loaded link is reciprocal unless it is suspended.
    bool reciprocal = true;
    /// Set while the link is suspended, that is, stored without its back link: its record is deleted, or the
    /// partner could not be saved. It is the relationship that the back link is to get.
    std::optional<ZEBString> suspendedRelationship;

    RecPtr<> newInstance() const override;
    ResultCode pack(ZEBPackBuffer& buffer) const override;
    [[nodiscard]] ResultCode unpack(ZEBPackBuffer& buffer) override;
};

enum class LinkKind {
    user,  ///< Its back link is made when the record is saved.
    back,  ///< It is itself a back link, or needs none.
};
enum class Duplicates { allow, refuse };
enum class BackLink { leave, remove };

/// An item's links. They are two-way: saving the item adds and removes the back links in its partners.
class ZEBLinkList : public SubRecArray<ZEBLinkSubItem> {
public:
    explicit ZEBLinkList(ZEBRec* owner);

    /// Tells the user and adds nothing for a link to the record itself, a refused duplicate or a full list.
    ResultCode addLink(RecNum linkedRecNum, LinkKind kind = LinkKind::user,
                       const ZEBString& relationship = {}, Duplicates duplicates = Duplicates::allow);
    /// The first link to that record, deleted or not, or null.
    ZEBLinkSubItem* findLink(RecNum linkedRecNum) const;
    /// Marks the first link to that record that is not deleted yet; RC_END when there is none.
    ResultCode removeLink(RecNum linkedRecNum, BackLink backLink);

    /// The linked record of `type` (0: any) that `cmd` reaches from `*cursor`, which moves along. Null at
    /// the end, and after a message when a linked record cannot be loaded.
    RecPtr<ZEBItem> getLinkedItem(ItemCmd cmd, ZEBLinkSubItem** cursor = nullptr, RecType type = 0) const;
    /// The first linked record of `type`, or null. A link whose record cannot be loaded is reported to the
    /// user and skipped.
    RecPtr<ZEBItem> findLinkedRecGivenRecType(RecType type) const;

    /// Adds and removes the back links in the partners of the owner item, which `transaction` has just
    /// written; ZEBItem::save() calls it. Partners are saved in silence: the answer is what the user must
    /// hear of those that were left as they were.
    QStringList saveLinks(ZEBTransaction& transaction);

    /// Gives the record that an open item window shows under a number, or null, so that a partner is changed
    /// in place. Asked on the user-interface thread only.
    static inline ZEBRec* (*findOpenRecFPtr)(RecNum number) = nullptr;
};

/// Tells the user that a linked record is out of reach, and then the `outcome` for its link.
ZEBString LinkedRecNotLoadedText(RecNum number, const ZEBString& outcome);

/// The "Link" definition without its form.
std::unique_ptr<ZEBSubRecDef> MakeLinkSubItemDef(ZEBModule* module, RecType type);
