/*
 * Checks the scaling between stored units and pixels, first with factors set by hand and then with
 * factors taken from a font.
 */
#include <QFontMetrics>

#include "tests/support/data_fixture.h"

namespace {

using Scaling = DataTest;

TEST_F(Scaling, RoundsHalvesAwayFromZeroAndKeepsTheSign) {
    ZEBSystemInfo::setScaleFactors(1.25, 0.94);
    // 2 * 1.25 is 2.5, which rounds to 3.
    EXPECT_EQ(ZEBSystemInfo::scaleValue(2, Axis::horizontal), 3);
    EXPECT_EQ(ZEBSystemInfo::scaleValue(-2, Axis::horizontal), -3);
    // Toward stored units the factor divides: -10 / 0.94 is about -10.6.
    EXPECT_EQ(ZEBSystemInfo::scaleValue(-10, Axis::vertical, Toward::storedUnits), -11);
    EXPECT_EQ(ZEBSystemInfo::scaleValue(-11, Axis::vertical), -10);
    // A result too large for an int stops at INT_MAX.
    EXPECT_EQ(ZEBSystemInfo::scaleValue(INT_MAX, Axis::horizontal), INT_MAX);

    ZEBSystemInfo::setScaleFactors(0.0, 2.0);
    // A factor of zero leaves the value alone.
    EXPECT_EQ(ZEBSystemInfo::scaleValue(7, Axis::horizontal, Toward::storedUnits), 7);
}

TEST_F(Scaling, FollowsTheDefaultFontAndOnlyDialogUnitsIgnoreTheSwitch) {
    ZEBSystemInfo::setScaleFactors(9, 9);
    ZEBSystemInfo::setDefaultFont("Times New Roman", 24);
    const QFontMetrics metrics(QFont("Times New Roman", 24));
    // Six stored units make one average character width, and sixteen make one line height.
    EXPECT_EQ(ZEBSystemInfo::scaleValue(60, Axis::horizontal), 10 * metrics.averageCharWidth());
    EXPECT_EQ(ZEBSystemInfo::scaleValue(160, Axis::vertical), 10 * metrics.height());

    ZEBSystemInfo::enableScaling(false);
    EXPECT_EQ(ZEBSystemInfo::scaleValue(60, Axis::horizontal), 60);
    EXPECT_EQ(ZEBSystemInfo::convertDialogUnits(4, Axis::horizontal), metrics.averageCharWidth());
    EXPECT_EQ(ZEBSystemInfo::convertDialogUnits(metrics.height(), Axis::vertical, Toward::storedUnits), 8);
}

}  // namespace
