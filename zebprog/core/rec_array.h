#pragma once

#include <type_traits>
#include <vector>

#include "zebprog/core/sub_rec.h"

class ZEBSubRecDef;

/// Walks the sub-records of an array that are not deleted. Adding to the array or marking an element
/// deleted during the walk is safe.
template <class Rec>
class SubRecIterator {
public:
    struct End {};

    explicit SubRecIterator(const std::vector<RecPtr<ZEBSubRec>>& items) : items_(&items) { skipDeleted(); }

    Rec& operator*() const { return static_cast<Rec&>(*(*items_)[index_]); }
    SubRecIterator& operator++() {
        ++index_;
        skipDeleted();
        return *this;
    }
    bool operator==(End) const { return index_ >= items_->size(); }

private:
    void skipDeleted() {
        while (index_ < items_->size() && (*items_)[index_]->isDeleted()) ++index_;
    }

    const std::vector<RecPtr<ZEBSubRec>>* items_;
    std::size_t index_ = 0;
};

/// The sub-records of one field of a record.
///
/// A sub-record's number is given when it joins and never changes or comes back, because other values may
/// refer to it. Its position does change, when deleted ones are dropped by the owner's save.
class ZEBRecArray {
public:
    static constexpr int maxCount = 255;
    /// How many arrays may lie inside one another. Deeper ones neither pack nor unpack.
    static constexpr int maxNesting = 32;

    explicit ZEBRecArray(ZEBRec* owner);
    ZEBRecArray(const ZEBRecArray&) = delete;
    ZEBRecArray& operator=(const ZEBRecArray&) = delete;
    virtual ~ZEBRecArray();

    ZEBRec* ownerRec() const { return owner_; }
    /// The definition of the elements, or null when their type has none.
    ZEBSubRecDef* elementDef() const;
    RecType elementType() const { return elementType_; }
    void setElementDef(ZEBSubRecDef* def);
    /// Names the elements' type; its definition is looked up when first needed.
    void setElementType(RecType type);

    /// How many positions there are, counting deleted sub-records that are not dropped yet.
    int count() const { return static_cast<int>(items_.size()); }
    /// Whether a walk would find nothing.
    bool isEmpty() const { return begin() == end(); }
    /// The sub-record at a position from 1, deleted or not, or null.
    ZEBSubRec* at(int position) const;
    /// The sub-record with that number unless it is deleted, or null.
    ZEBSubRec* find(RecNum number) const;

    SubRecIterator<ZEBSubRec> begin() const { return SubRecIterator<ZEBSubRec>(items_); }
    SubRecIterator<ZEBSubRec>::End end() const { return {}; }

    /// The number of the default sub-record. When that one is deleted, the first takes its place.
    RecNum defaultRecNum() const;
    void setDefaultRecNum(RecNum number);
    ZEBSubRec* defaultItem() const { return find(defaultRecNum()); }

    /// `newItem` and number 0 give a sub-record that joins the array when it is saved.
    RecPtr<ZEBSubRec> getItem(ItemCmd cmd, ZEBSearch* search = nullptr, const ZEBRec* current = nullptr);
    RecPtr<ZEBSubRec> getItem(RecNum number, ZEBSearch* search = nullptr);
    RecPtr<ZEBSubRec> newRec(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                             ZEBSearch* search);

    /// Holds and numbers a sub-record that no array holds. A full array tells the user, stays as it was and
    /// answers RC_ARRAY_FULL.
    [[nodiscard]] ResultCode addItem(ZEBSubRec& rec);
    /// Adds and saves a new sub-record for the caller to fill in. Null when the array is full.
    ZEBSubRec* addNew();
    /// Drops every sub-record and starts numbering from 1 again.
    void clear();
    /// Drops one sub-record at once.
    void destroyItem(const ZEBSubRec& rec);
    /// Drops the deleted sub-records, here and in the arrays of the others.
    void purgeDeleted();
    /// Moves a sub-record to a position from 1. Its number stays.
    void moveItem(const ZEBSubRec& rec, int position);

    ResultCode pack(ZEBPackBuffer& buffer) const;
    [[nodiscard]] ResultCode unpack(ZEBPackBuffer& buffer);
    /// Moves the buffer past a packed array without reading its sub-records. RC_DAMAGED, and the buffer
    /// left where it was, when there is no whole array there.
    [[nodiscard]] static ResultCode skipPacked(ZEBPackBuffer& buffer);

protected:
    const std::vector<RecPtr<ZEBSubRec>>& items() const { return items_; }

private:
    friend class ZEBRec;
    friend class ZEBSubRec;

    RecPtr<ZEBSubRec> constructItem();
    void expect(ZEBSubRec& rec);
    RecPtr<ZEBSubRec> walk(int position, int step, std::uint32_t flags, const ZEBSearch* search) const;
    int positionOf(RecNum number) const;
    void reset();
    void markOwnerChanged();

    bool isUnused() const { return nextRecNum_ == 1; }
    bool isNestedTooDeep() const;
    bool suits(QByteArrayView packed) const;
    ResultCode unpackItems(ZEBSubRecDef& def, QByteArrayView bytes);
    bool unpackWaitingItems();

    ZEBRec* owner_;
    std::vector<RecPtr<ZEBSubRec>> items_;
    /// Made for this array and not saved yet. They must hear of its end.
    std::vector<ZEBSubRec*> expected_;
    /// The stored sub-records, for as long as their type has no definition.
    QByteArray packedItems_;
    ZEBSubRecDef* elementDef_ = nullptr;
    RecType elementType_ = 0;
    RecNum nextRecNum_ = 1;
    RecNum defaultRecNum_ = 1;
};

/// An array whose element definition makes records of class `Rec`.
template <class Rec>
class SubRecArray : public ZEBRecArray {
public:
    using ZEBRecArray::ZEBRecArray;

    Rec* at(int position) const { return static_cast<Rec*>(ZEBRecArray::at(position)); }
    Rec* find(RecNum number) const { return static_cast<Rec*>(ZEBRecArray::find(number)); }
    Rec* addNew() { return static_cast<Rec*>(ZEBRecArray::addNew()); }

    SubRecIterator<Rec> begin() const { return SubRecIterator<Rec>(items()); }
    typename SubRecIterator<Rec>::End end() const { return {}; }

    /// The first sub-record that is not deleted and satisfies `test`, or null.
    template <class Test>
    Rec* findIf(Test test) const {
        for (Rec& rec : *this) {
            if (test(rec)) return &rec;
        }
        return nullptr;
    }
};
