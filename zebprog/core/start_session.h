#pragma once

#include <QStringList>

#include <functional>

#include "zebprog/core/result.h"
#include "zebprog/core/text.h"

/// Starts `program`, which runs on by itself, with `path` as its only argument and without a shell. When it
/// cannot, it tells the user in the name of `title` and gives RC_OPEN_FAILED.
ResultCode StartSession(const ZEBString& title, const ZEBString& program, const ZEBString& path);

/// Replaces what starts programs, and gives the one before. An empty function is the system's way.
using ProgramStarter = std::function<bool(const ZEBString& program, const QStringList& arguments)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);
