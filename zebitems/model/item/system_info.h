#pragma once

#include <QFont>

#include <memory>

#include "zebprog/core/module.h"

enum class Axis { horizontal, vertical };
enum class Toward { pixels, storedUnits };

/// Converts window geometry between pixels and the screen-independent units in which it is stored, by
/// factors taken from the default font. The class operations act on CurSystemInfo. A record that stores
/// geometry converts it through a StoredGeometry member (stored_geometry.h), never value by value.
class ZEBSystemInfo {
public:
    ZEBSystemInfo();

    static const QFont& defaultFont();
    /// Also works the factors out again.
    static void setDefaultFont(const ZEBString& faceName, int pointSize);

    static bool isScalingEnabled();
    static void enableScaling(bool on);
    /// A factor of 0 stands for 1.
    static void setScaleFactors(double x, double y);

    /// Rounds halves away from zero, and keeps the sign.
    static int scaleValue(int value, Axis axis, Toward toward = Toward::pixels);
    static int convertDialogUnits(int value, Axis axis, Toward toward = Toward::pixels);

private:
    struct Factors {
        double x = 1.0;
        double y = 1.0;

        int convert(int value, Axis axis, Toward toward) const;
    };

    void computeFactors();

    bool scalingEnabled_ = true;
    Factors scale_;
    Factors dialogUnit_;
    QFont font_;
};

// Set by ZEBItemsInit.
extern ZEBProgram* CurProgram;
extern ZEBModule* CurModule;
extern std::unique_ptr<ZEBSystemInfo> CurSystemInfo;
