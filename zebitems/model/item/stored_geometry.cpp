/*
 * Converts a record's geometry to pixels after loading and back to stored units for the length of
 * a save. toPixels() remembers the units it read, keyed by the address of each value, and save()
 * uses them to recognise values that have not moved.
 */
#include "zebitems/model/item/stored_geometry.h"

#include <QScopeGuard>

#include "zebprog/core/messages.h"

namespace {

int InsetOf(const GeometryValue& geometry) {
    return ZEBSystemInfo::isScalingEnabled() ? geometry.inset : 0;
}

int PixelsOf(int units, const GeometryValue& geometry) {
    // The sum is done in 64 bits, so taking off the inset cannot overflow an int.
    return ZEBInt(qint64{ZEBSystemInfo::scaleValue(units, geometry.axis)} - InsetOf(geometry));
}

int UnitsOf(int pixels, const GeometryValue& geometry) {
    return ZEBSystemInfo::scaleValue(ZEBInt(qint64{pixels} + InsetOf(geometry)), geometry.axis,
                                     Toward::storedUnits);
}

}  // namespace

void StoredGeometry::toPixels(const GeometryValues& values) {
    unitsRead_.clear();
    for (const auto& geometry : values) {
        unitsRead_[geometry.value] = *geometry.value;
        *geometry.value = PixelsOf(*geometry.value, geometry);
    }
}

ResultCode StoredGeometry::save(const GeometryValues& values, const std::function<ResultCode()>& store) {
    // Windows repaint behind a message box, and must find pixels in the record by then.
    const DeferMessages defer;

    std::vector<int> pixels;
    for (const auto& geometry : values) {
        const int now = pixels.emplace_back(*geometry.value);
        const auto read = unitsRead_.find(geometry.value);
        // Converting back can lose the stored value: at a factor of 0.5, 5 units become 3 pixels,
        // which would return as 6. A match keeps the 5.
        const bool unmoved = read != unitsRead_.end() && PixelsOf(read->second, geometry) == now;
        *geometry.value = unmoved ? read->second : UnitsOf(now, geometry);
    }
    // Runs whether or not the store succeeds. It is declared after defer, so the pixels are back
    // before defer ends.
    const auto restore = qScopeGuard([&] {
        for (std::size_t i = 0; i < values.size(); ++i) *values[i].value = pixels[i];
    });
    return store();
}
