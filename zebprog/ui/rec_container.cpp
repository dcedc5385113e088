#include "zebprog/ui/rec_container.h"

#include <chrono>
#include <utility>

#include "zebprog/core/messages.h"
#include "zebprog/core/wait_cursor.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// The first rows are handed over as soon as they fill a window.
constexpr std::size_t firstBatchSize = 40;
/// The user-interface thread is often queued on the worker's own core, and would wait out its time slice
/// there before drawing those rows.
constexpr auto firstBatchPause = 3ms;
/// The view lays out all its rows again for each batch, so the later ones come at a steady, slow pace.
constexpr auto batchInterval = 100ms;

}  // namespace

ZEBRecContainer::ZEBRecContainer(QWidget* parent, const ZEBRec& prototype)
    : ZEBContainer(parent), prototype_(prototype) {}

RecPtr<> ZEBRecContainer::fetchAfter(const ZEBRec* current, ZEBSearch& walk) const {
    return prototype_.newRec(current ? DB_NEXT : DB_FIRST, 0, current, DBFLAG_WALK_UNDELETED, &walk);
}

ResultCode ZEBRecContainer::loadItems() {
    stopHandling();
    // A message box lets other commands in, which must not find the list half loaded.
    const DeferMessages defer;
    ZEBContainerObject::List rows;
    if (search_) {
        const WaitCursor wait;
        const auto walk = copySearch(*search_);
        for (auto rec = fetchAfter(nullptr, *walk); rec; rec = fetchAfter(rec.get(), *walk)) {
            rows.push_back(newRecObject(*rec));
        }
    }
    removeAllObjects();
    addObjects(std::move(rows));
    loadProgressed();
    return RC_OK;
}

ResultCode ZEBRecContainer::backgroundLoadItems() {
    if (!search_) return ZEBRecContainer::loadItems();
    stopHandling();
    loading_ = true;
    const std::shared_ptr<ZEBSearch> walk = copySearch(*search_);
    // Deleting a long list takes longer than finding the first rows of the next, so the worker does it last.
    const auto oldRows = std::make_shared<ZEBContainerObject::List>(objectModel().takeAll());
    loader_.start([this, walk, oldRows, load = currentLoad_] {
        loadOnWorker(*walk, load);
        oldRows->clear();
    });
    loadProgressed();
    return RC_OK;
}

ResultCode ZEBRecContainer::stopHandling() {
    loader_.waitFor(true);
    ++currentLoad_;
    loading_ = false;
    return RC_OK;
}

void ZEBRecContainer::loadOnWorker(ZEBSearch& walk, unsigned load) {
    ZEBContainerObject::List batch;
    bool isFirstBatch = true;
    auto due = Steady::now() + batchInterval;
    const auto handOverIfDue = [&] {
        const bool fillsWindow = isFirstBatch && batch.size() >= firstBatchSize;
        if (batch.empty() || (!fillsWindow && Steady::now() < due)) return;
        handOver(std::exchange(batch, {}), load, false);
        if (isFirstBatch) loader_.sleepFor(firstBatchPause);
        isFirstBatch = false;
        due = Steady::now() + batchInterval;
    };
    // Matches can lie far apart. Between them the rows found so far are shown, and a stop is heeded.
    walk.shouldGiveUp = [&] {
        handOverIfDue();
        return loader_.stopRequested();
    };

    for (auto rec = fetchAfter(nullptr, walk); rec && !loader_.stopRequested();
         rec = fetchAfter(rec.get(), walk)) {
        // A row shows what is wrong with it. A message for each of thousands would bury the user.
        batch.push_back([&] {
            const MuteMessages mute;
            return newRecObject(*rec);
        }());
        handOverIfDue();
    }
    walk.shouldGiveUp = nullptr;
    if (!loader_.stopRequested()) handOver(std::move(batch), load, true);
}

void ZEBRecContainer::handOver(ZEBContainerObject::List batch, unsigned load, bool isLast) {
    const auto rows = std::make_shared<ZEBContainerObject::List>(std::move(batch));
    PostToUiThread(this, [this, rows, load, isLast] {
        if (load != currentLoad_) return;
        loading_ = !isLast;
        addObjects(std::move(*rows));
        loadProgressed();
    });
}

void ZEBRecContainer::updateRecInContainer(const ZEBRec& rec) {
    if (rec.recNum == 0 || rec.isSubRec()) return;
    // The worker may have read the record before the save, or may still come to it.
    if (loading_) {
        backgroundLoadItems();
        return;
    }
    const DeferMessages defer;
    const auto rows = findRecObjects(rec.recNum);
    if (rows.empty() && !rec.isDeleted()) addRecObject(rec);
    for (ZEBContainerObject* row : rows) {
        if (rec.isDeleted()) {
            removeRecObject(*row);
        } else {
            objectModel().refill(*row, newRecObject(rec));
        }
    }
    loadProgressed();
}

std::vector<ZEBContainerObject*> ZEBRecContainer::findRecObjects(RecNum number) const {
    return findObjects([number](const ZEBContainerObject& object) { return object.recNum == number; });
}

void ZEBRecContainer::addRecObject(const ZEBRec& rec) {
    if (!search_ || search_->compareToRec(rec) != RC_OK) return;
    if (search_->onlyRecNum == 0 || search_->onlyRecNum == rec.recNum)
        showObject(*addObject(newRecObject(rec)));
}
