#pragma once

#include <dlfcn.h>

#include <QDir>

#include "zebprog/core/program.h"

/// Whether the module that the program loads by that name is mapped at present, as the system sees it.
inline bool IsModuleLoaded(const char* name) {
    const ZEBProgram* program = ZEBProgram::current();
    if (!program) return false;
    const QByteArray path =
        QDir(program->libraryFolder).filePath(ZEBString("lib%1.so").arg(name)).toLocal8Bit();
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}
