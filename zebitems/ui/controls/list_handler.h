#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "zebitems/ui/browse/item_windows.h"
#include "zebprog/ui/control.h"

/// How a list or combo box opens one of its records: in a window that its form owns, with `update` hearing of
/// each save for as long as the control lives.
ItemWindowOptions OpenedFrom(ZEBControl& control, std::function<void(const ZEBRec&)> update);

/// The sub-record array that a control shows. It holds the array's owner, so the array cannot go first.
class ShownArray {
public:
    /// Null before the control is given one.
    ZEBRecArray* get() const { return array_; }
    void reset(ZEBRecArray* array);
    /// False for the sub-record of a record that the form no longer shows.
    bool holds(const ZEBRec& rec) const;
    /// The array that `value` is. Anything else fails a check that names `operation`, and gives null.
    static ZEBRecArray* from(FieldRef value, const char* operation);

private:
    ZEBRecArray* array_ = nullptr;
    RecPtr<> owner_;
};
