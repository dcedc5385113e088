#pragma once

#include "zebprog/core/program.h"

/// The settings file, in the user's configuration folder.
ZEBString SettingsFileName();

/// What the settings file says, or the default where it is silent.
struct Settings {
    static Settings load(const ZEBString& fileName);
    /// Writes a file that explains each setting at its default, unless the file exists.
    static void createIfMissing(const ZEBString& fileName);

    bool showToolBars = true;
    bool multiUser = false;
    /// Empty for the system's default printer.
    ZEBString printer;
    ZEBString modemDevice = "/dev/ttyS0";
    ZEBString modemSettings = "ATZ";
    ZEBString dialPrefix;
};
