/*
 * Fills a drop-down with the records of one type, from a quick list when one loads and otherwise
 * by reading the records, either before loadItemList returns or on a worker. The worker's batches
 * go through handOver to the user-interface thread, where they are merged, and the last one calls
 * finishFill. A value set while a fill runs is placed ahead of it, and later batches leave that
 * record out.
 */
#include "zebitems/ui/controls/item_combo_box.h"

#include <algorithm>

#include "zebitems/model/index/quick_list.h"
#include "zebitems/ui/controls/list_handler.h"
#include "zebprog/core/check.h"
#include "zebprog/core/wait_cursor.h"

namespace {

/// Merging a batch costs as much as the list is long, so each batch is twice the size of the one before.
constexpr std::size_t firstBatchSize = 256;

ListEntry EntryOf(const ZEBRec& rec) {
    return {rec.dataString(nullptr, DataForm::brief), rec.recNum};
}

std::optional<std::vector<ListEntry>> ReadQuickList(RecType type) {
    QByteArray text;
    if (LoadQuickList(type, text) != RC_OK) return std::nullopt;
    std::vector<ListEntry> entries;
    QuickListReader reader(std::move(text));
    while (const auto line = reader.next()) entries.push_back({line->text(), line->recNum});
    return entries;
}

std::vector<ListEntry> ReadRecords(const ZEBItemDef& def) {
    const WaitCursor wait;
    std::vector<ListEntry> entries;
    for (const auto& rec : def.records()) entries.push_back(EntryOf(*rec));
    return entries;
}

}  // namespace

ZEBItemComboBox::ZEBItemComboBox(const Place& where, RecType itemType, int buttonId, ComboOptions options)
    : ZEBComboBox(where, options), itemType_(itemType), header_(*this, where) {
    if (buttonId != 0) header_.addButton(buttonId, addNewCaption, [this] { addNew(); });
}

void ZEBItemComboBox::loadItemList(ItemListOptions options) {
    filler_.waitFor(true);
    ++currentFill_;
    placed_.clear();
    selectsFirst_ = options.selectFirst;
    removeAll();

    const ZEBItemDef* def = ZEBItemDef::find(itemType_);
    // This return also clears a "Loading..." state left by an ended fill, whose last batch is now
    // dropped and so can no longer do it.
    if (!Check(def, "ItemDef != NULL")) return setLoading(false);
    if (options.addAnyEntry) addAsLastWithHandle("<Any " + def->name() + ">", 0);

    auto entries = ReadQuickList(itemType_);
    if (!entries && options.inBackground) {
        setLoading(true);
        // The fill number is captured by value, because currentFill_ belongs to the user-interface
        // thread and can change while the worker runs.
        filler_.start([this, def, fill = currentFill_] { fillOnWorker(*def, fill); });
        return;
    }
    addAscending(entries ? std::move(*entries) : ReadRecords(*def));
    finishFill();
}

// With 1000 records the batches hold 256, 512 and the remaining 232. The last one is posted even
// when it is empty, since it alone ends the loading state; a stopped fill posts no last batch.
void ZEBItemComboBox::fillOnWorker(const ZEBItemDef& def, unsigned fill) {
    std::vector<ListEntry> batch;
    std::size_t batchSize = firstBatchSize;
    for (const auto& rec : def.records()) {
        if (filler_.stopRequested()) return;
        batch.push_back(EntryOf(*rec));
        if (batch.size() < batchSize) continue;
        handOver(std::exchange(batch, {}), fill, false);
        batchSize *= 2;
    }
    handOver(std::move(batch), fill, true);
}

void ZEBItemComboBox::handOver(std::vector<ListEntry> entries, unsigned fill, bool isLast) {
    PostToUiThread(this, [this, entries = std::move(entries), fill, isLast]() mutable {
        if (fill != currentFill_) return;
        // Filtered here rather than in the worker, because placed_ can grow until the moment a
        // batch arrives and is used on this thread only.
        std::erase_if(entries, [this](const ListEntry& entry) { return placed_.contains(entry.handle); });
        addAscending(std::move(entries));
        if (isLast) finishFill();
    });
}

void ZEBItemComboBox::finishFill() {
    if (selectsFirst_ && currentIndex() < 0 && count() > 0) select(0);
    setLoading(false);
}

void ZEBItemComboBox::setLoading(bool loading) {
    loading_ = loading;
    updateButton();
}

void ZEBItemComboBox::lockInput(bool locked) {
    ZEBComboBox::lockInput(locked);
    updateButton();
}

void ZEBItemComboBox::updateButton() {
    if (!addNewButton()) return;
    // Adding a record also chooses it, which a locked box must not.
    addNewButton()->setEnabled(!loading_ && isEnabledTo(parentWidget()));
    addNewButton()->setText(loading_ ? "Loading..." : addNewCaption);
}

void ZEBItemComboBox::setGeneralValue(FieldRef value) {
    const auto* number = value.as<ZEBInt>();
    const auto* text = value.as<ZEBString>();
    if (!number && !text) return;
    // The record has to be in the list before the base class looks for its number there.
    if (number) placeRecord(number->asRecNum());
    // A number, even 0, cancels the pending selection of the first entry, but an empty text leaves
    // it standing.
    if (number || !text->isEmpty()) selectsFirst_ = false;
    ZEBComboBox::setGeneralValue(value);
}

void ZEBItemComboBox::placeRecord(RecNum number) {
    // 0 is the handle of the "<Any ...>" entry and no record's number, so it is never fetched.
    if (number == 0 || locateHandle(number) >= 0) return;
    const auto rec = FetchItem(number);
    if (!rec || rec->recType() != itemType_) return;
    addAscendingWithHandle(EntryOf(*rec).text, number);
    placed_.insert(number);
}

void ZEBItemComboBox::addNew() {
    const ZEBItemDef* def = ZEBItemDef::find(itemType_);
    if (!def || loading_) return;
    BrowseItems(*def, newItem, OpenedFrom(*this, [this](const ZEBRec& rec) {
        // The window can go to a record of any type by its number.
        if (rec.recType() == itemType_) updateRecInList(rec, EntryOf(rec).text, true);
    }));
}
