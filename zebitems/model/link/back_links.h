#pragma once

#include "zebdb/transaction.h"
#include "zebitems/model/item/item.h"

/// Brings the back links that one partner holds into step with an item's links to it. Everything that it
/// changes in either list is put back when the transaction is undone.
class BackLinks {
public:
    BackLinks(ZEBItem& item, ZEBItem& partner, ZEBTransaction& transaction);

    /// Whether the partner has yet to hear of what happened to this link of `item`.
    static bool isUnsettled(const ZEBLinkSubItem& link, const ZEBItem& item);
    /// Notes in the stored link that a back link with that relationship is still to be made.
    static void suspend(ZEBLinkSubItem& link, const ZEBString& relationship, ZEBTransaction& transaction);

    /// Changes the two lists for one unsettled link, saving neither. False when the partner cannot take it.
    [[nodiscard]] bool settle(ZEBLinkSubItem& link);

private:
    bool makeBackLink(ZEBLinkSubItem& link);
    void removeBackLink(ZEBLinkSubItem& link);
    bool handOver(ZEBLinkSubItem& link);
    ZEBLinkSubItem* addToPartner(const ZEBString& relationship);
    /// How many more back links the partner holds than the item has settled links to it.
    int surplus() const;

    ZEBItem& item_;
    ZEBItem& partner_;
    ZEBTransaction& transaction_;
};
