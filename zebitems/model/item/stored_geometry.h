#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "zebitems/model/item/system_info.h"
#include "zebprog/core/numbers.h"
#include "zebprog/core/result.h"

/// One coordinate or length of a record or of its sub-records.
struct GeometryValue {
    ZEBInt* value;
    Axis axis;
    /// Pixels added before the value is scaled for storing, and taken off again after loading.
    int inset = 0;
};
using GeometryValues = std::vector<GeometryValue>;

/// Adds a point or a size.
inline void AddGeometryPair(GeometryValues& values, ZEBInt& horizontal, ZEBInt& vertical) {
    values.insert(values.end(), {{&horizontal, Axis::horizontal}, {&vertical, Axis::vertical}});
}

/// Lets a record hold pixels in memory and stored units on disk. A save leaves the pixels exactly as they
/// were, and a value that was not moved is stored exactly as it was read, whatever the scale factors.
/// The record keeps one as a member:
///
///     void AFolder::finishLoad() { geometry_.toPixels(geometryValues()); }
///     ResultCode AFolder::save() { return geometry_.save(geometryValues(), [&] { return ZEBItem::save(); });
///     }
class StoredGeometry {
public:
    /// Converts values that were just read.
    void toPixels(const GeometryValues& values);
    /// Runs `store` while the values are in stored units, and gives its result.
    [[nodiscard]] ResultCode save(const GeometryValues& values, const std::function<ResultCode()>& store);

private:
    std::unordered_map<const ZEBInt*, int> unitsRead_;
};
