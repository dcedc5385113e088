#pragma once

#include <unordered_set>

#include "zebitems/ui/controls/headings.h"
#include "zebprog/core/background_thread.h"
#include "zebprog/ui/combo_box.h"

class ZEBItemDef;

struct ItemListOptions {
    /// The list starts with "<Any Person>", whose handle is 0.
    bool addAnyEntry = false;
    /// Selects the first entry once the list is whole, unless it was given a value by then.
    bool selectFirst = false;
    /// Without a quick list, a worker thread reads the records while the form is already usable.
    bool inBackground = false;
};

/// Lists every record of one type, by name, with the record numbers as handles.
///
/// The worker only reads records and posts batches of entries; everything else here belongs to the
/// user-interface thread.
class ZEBItemComboBox : public ZEBComboBox {
public:
    /// With `buttonId` 0 it has no Add New button.
    ZEBItemComboBox(const Place& where, RecType itemType, int buttonId = 0, ComboOptions options = {});

    /// Null without one.
    ZEBPushButton* addNewButton() const { return header_.button(); }

    /// Replaces the entries, first ending a fill that is still running. No select handler is called.
    void loadItemList(ItemListOptions options = {});
    /// Whether a background fill has entries still to come.
    bool isLoading() const { return loading_; }

    /// A record that the list does not hold yet is fetched and shown at once.
    void setGeneralValue(FieldRef value) override;
    void lockInput(bool locked) override;

private:
    void fillOnWorker(const ZEBItemDef& def, unsigned fill);
    void handOver(std::vector<ListEntry> entries, unsigned fill, bool isLast);
    void finishFill();
    void setLoading(bool loading);
    void updateButton();
    void placeRecord(RecNum number);
    void addNew();

    RecType itemType_;
    ControlHeader header_;
    /// Numbers the fills, so that batches still on their way from an ended one are dropped.
    unsigned currentFill_ = 0;
    bool loading_ = false;
    bool selectsFirst_ = false;
    /// Records listed ahead of the running fill, which must not list them again.
    std::unordered_set<Handle> placed_;
    ZEBBackgroundThread filler_;
};
