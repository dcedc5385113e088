/*
 * Keeps the program-wide pointers and converts lengths between pixels and two units based on the
 * default font. The factors follow from the font's average character width and its height, and are
 * worked out at construction and at each change of font. The static functions use CurSystemInfo
 * without testing it, so it must be set before they are called.
 */
#include "zebitems/model/item/system_info.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

ZEBProgram* CurProgram = nullptr;
ZEBModule* CurModule = nullptr;
std::unique_ptr<ZEBSystemInfo> CurSystemInfo;

namespace {

constexpr auto defaultFaceName = "Arial";
constexpr int defaultPointSize = 10;

// A character is 4 by 8 dialog units, and 6 by 16 stored units.
constexpr double dialogUnitsPerCharWidth = 4;
constexpr double dialogUnitsPerCharHeight = 8;
constexpr double storedUnitsPerCharWidth = 6;
constexpr double storedUnitsPerCharHeight = 16;

// convert() divides by a factor when it leaves pixels, so none may be 0.
double OneForZero(double factor) {
    return factor == 0.0 ? 1.0 : factor;
}

}  // namespace

ZEBSystemInfo::ZEBSystemInfo() : font_(defaultFaceName, defaultPointSize) {
    // Works on this object directly, since CurSystemInfo does not point to it yet.
    computeFactors();
}

void ZEBSystemInfo::computeFactors() {
    const QFontMetrics metrics(font_);
    const int width = metrics.averageCharWidth();
    const int height = metrics.height();
    dialogUnit_ = {OneForZero(width / dialogUnitsPerCharWidth),
                   OneForZero(height / dialogUnitsPerCharHeight)};
    // A character 9 pixels wide and 16 high gives 1.5 and 1, so 10 stored units across are 15
    // pixels.
    scale_ = {OneForZero(width / storedUnitsPerCharWidth), OneForZero(height / storedUnitsPerCharHeight)};
}

int ZEBSystemInfo::Factors::convert(int value, Axis axis, Toward toward) const {
    using Limits = std::numeric_limits<int>;
    const double factor = axis == Axis::horizontal ? x : y;
    const double exact = toward == Toward::pixels ? value * factor : value / factor;
    // Clamping comes before the cast, because casting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(std::round(exact), Limits::min(), Limits::max()));
}

const QFont& ZEBSystemInfo::defaultFont() {
    return CurSystemInfo->font_;
}

void ZEBSystemInfo::setDefaultFont(const ZEBString& faceName, int pointSize) {
    CurSystemInfo->font_ = QFont(faceName, pointSize);
    // This also replaces factors that setScaleFactors() had set.
    CurSystemInfo->computeFactors();
}

bool ZEBSystemInfo::isScalingEnabled() {
    return CurSystemInfo->scalingEnabled_;
}

void ZEBSystemInfo::enableScaling(bool on) {
    CurSystemInfo->scalingEnabled_ = on;
}

void ZEBSystemInfo::setScaleFactors(double x, double y) {
    CurSystemInfo->scale_ = {OneForZero(x), OneForZero(y)};
}

int ZEBSystemInfo::scaleValue(int value, Axis axis, Toward toward) {
    return isScalingEnabled() ? CurSystemInfo->scale_.convert(value, axis, toward) : value;
}

int ZEBSystemInfo::convertDialogUnits(int value, Axis axis, Toward toward) {
    // Unlike scaleValue(), this converts even while scaling is switched off.
    return CurSystemInfo->dialogUnit_.convert(value, axis, toward);
}
