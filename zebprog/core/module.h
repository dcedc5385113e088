#pragma once

#include "zebprog/core/program.h"

class QWidget;

/// One of the program's libraries, as its entry points and definitions know it.
class ZEBModule {
public:
    ZEBModule(ZEBProgram* program, ZEBString name, QWidget* window = nullptr)
        : program_(program), name_(std::move(name)), window_(window) {}

    ZEBProgram* program() const { return program_; }
    const ZEBString& name() const { return name_; }
    /// The window that the module's own windows belong to, or null.
    QWidget* window() const { return window_; }

private:
    ZEBProgram* program_;
    ZEBString name_;
    QWidget* window_;
};
