#pragma once

#include "zebprog/core/program.h"

class QObject;
class QWidget;

/// One of the program's libraries, as its entry points and definitions know it.
class ZEBModule {
public:
    ZEBModule(ZEBProgram* program, ZEBString name) : program_(program), name_(std::move(name)) {}
    /// `window` is a pointer to a widget, plain or guarded. It is made where widgets are known, so that
    /// code without them can still give the window as the owner of a message.
    template <class Window>
    ZEBModule(ZEBProgram* program, ZEBString name, const Window& window)
        : program_(program), name_(std::move(name)), window_(window), owner_(AsOwner(window)) {}

    ZEBProgram* program() const { return program_; }
    const ZEBString& name() const { return name_; }
    /// The window that the module's own windows belong to, or null.
    QWidget* window() const { return window_; }
    /// The same window, as the owner of the module's messages.
    QObject* messageOwner() const { return owner_; }

private:
    template <class Window>
    static QObject* AsOwner(const Window& window) {
        if (!window) return nullptr;
        return &*window;
    }

    ZEBProgram* program_;
    ZEBString name_;
    QWidget* window_ = nullptr;
    QObject* owner_ = nullptr;
};
