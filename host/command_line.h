#pragma once

#include <QStringList>

#include "zebprog/core/text.h"

/// What the program was asked to do when it was started.
struct CommandLine {
    /// Reads the arguments after the program's name.
    static CommandLine parse(const QStringList& arguments);
    static ZEBString usage();

    ZEBString dataFolder;
    ZEBString user;
    ZEBString jumpTitle;
    bool multiUser = false;
    bool help = false;
    bool version = false;
    /// One sentence on what is wrong with the arguments, or empty.
    ZEBString error;
};
