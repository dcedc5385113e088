#pragma once

#include "zebprog/core/text.h"

class ZEBFrameWindow;
class ZEBHelp;
class ZEBPrinter;

/// What the host tells the libraries about itself. It makes one, before anything else and for the whole run.
class ZEBProgram {
public:
    ZEBProgram();
    ZEBProgram(const ZEBProgram&) = delete;
    ZEBProgram& operator=(const ZEBProgram&) = delete;
    virtual ~ZEBProgram();

    /// The program object that exists now, or null.
    static ZEBProgram* current();

    /// Where a database or file named without a folder lies.
    ZEBString dataFolder;
    /// The only folder from which modules are loaded by name.
    ZEBString libraryFolder;
    /// Several processes share the data folder.
    bool multiUser = false;
    bool showToolBars = true;

    /// The serial device that the port "Com1" stands for.
    ZEBString modemDevice;
    /// The command that prepares the modem.
    ZEBString modemSettings;
    ZEBString dialPrefix;

    // The host owns these. Each is null while there is none.
    ZEBFrameWindow* mainWindow = nullptr;
    ZEBHelp* help = nullptr;
    ZEBPrinter* printer = nullptr;
};
