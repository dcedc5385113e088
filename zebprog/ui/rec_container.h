#pragma once

#include <memory>

#include "zebprog/core/background_thread.h"
#include "zebprog/core/rec.h"
#include "zebprog/core/search.h"
#include "zebprog/ui/container.h"

/// A container whose rows stand for the records that pass a search, loaded at once or by a worker thread.
///
/// The worker calls newRecObject(), so a derived class calls stopHandling() in its destructor, and before it
/// changes anything that newRecObject() reads.
class ZEBRecContainer : public ZEBContainer {
public:
    /// Records are fetched through `prototype`, which must outlive the container.
    ZEBRecContainer(QWidget* parent, const ZEBRec& prototype);

    /// Null while there is none; the container then lists nothing. Loading walks a copy, so the search may
    /// be shared with a window that goes on using it.
    const std::shared_ptr<ZEBSearch>& search() const { return search_; }
    void setSearch(std::shared_ptr<ZEBSearch> search) { search_ = std::move(search); }

    /// Replaces the rows by those of the search.
    virtual ResultCode loadItems();
    /// The same, returning at once: the rows come in batches. No row of an earlier load comes after this.
    ResultCode backgroundLoadItems();
    /// Whether a background load has rows still to come.
    bool isLoading() const { return loading_; }
    /// Ends a background load and waits for its thread. The rows that have come stay.
    ResultCode stopHandling();

    /// Brings the rows of a saved record up to date: a deleted one loses them, a new one gets its row.
    void updateRecInContainer(const ZEBRec& rec);

protected:
    /// The row of a record, with any rows below it. Called on either thread.
    virtual std::unique_ptr<ZEBContainerObject> newRecObject(const ZEBRec& rec) const = 0;
    /// The same criteria with a walk of their own, for another thread.
    virtual std::unique_ptr<ZEBSearch> copySearch(const ZEBSearch& search) const = 0;

    /// The rows that stand for the record with that number.
    virtual std::vector<ZEBContainerObject*> findRecObjects(RecNum number) const;
    /// Adds the row of a saved record that has none, if the record belongs here.
    virtual void addRecObject(const ZEBRec& rec);
    virtual void removeRecObject(ZEBContainerObject& object) { removeObject(object); }
    /// Called as rows come, and once more when the load is over.
    virtual void loadProgressed() {}

private:
    RecPtr<> fetchAfter(const ZEBRec* current, ZEBSearch& walk) const;
    void loadOnWorker(ZEBSearch& walk, unsigned load);
    void handOver(ZEBContainerObject::List batch, unsigned load, bool isLast);

    const ZEBRec& prototype_;
    std::shared_ptr<ZEBSearch> search_;
    /// Numbers the loads, so that batches still on their way from a stopped one are dropped.
    unsigned currentLoad_ = 0;
    bool loading_ = false;
    ZEBBackgroundThread loader_;
};
