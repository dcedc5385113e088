#pragma once

#include <memory>
#include <utility>

class ZEBRec;

struct ReleaseRec {
    void operator()(const ZEBRec* rec) const;
};

/// A hold on a record. The record is deleted with its last hold; an array is one holder of each of its
/// sub-records, so a fetched sub-record stays with its array, and outlives it safely if it must.
template <class Rec = ZEBRec>
using RecPtr = std::unique_ptr<Rec, ReleaseRec>;

/// A record object without a definition. Records live on the heap only.
template <class Rec, class... Args>
RecPtr<Rec> MakeRec(Args&&... args) {
    return RecPtr<Rec>(new Rec(std::forward<Args>(args)...));
}

/// One more hold on the same record object, or null for null.
template <class Rec>
RecPtr<Rec> Hold(Rec* rec) {
    if (rec) rec->addHold();
    return RecPtr<Rec>(rec);
}

/// The record as a `To`, or null (releasing it) when it is of another class.
template <class To, class From>
RecPtr<To> RecCast(RecPtr<From> rec) {
    auto* cast = dynamic_cast<To*>(rec.get());
    if (cast) static_cast<void>(rec.release());
    return RecPtr<To>(cast);
}
