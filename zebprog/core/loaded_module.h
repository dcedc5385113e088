#pragma once

#include <QLibrary>

#include "zebprog/core/check.h"
#include "zebprog/core/module.h"
#include "zebprog/core/result.h"

/// A function that a module exports, and the name under which it is looked up.
template <class Function>
struct EntryPoint {
    const char* name;
};

/// A module that is loaded by name for one call, and unloaded with this object, or with the last of several
/// that use the library at once. Nothing that the module made may outlive the call but the windows that it
/// closed, which wait to be deleted: they are deleted first.
class ZEBLoadedModule : public ZEBModule {
public:
    using ZEBModule::ZEBModule;
    ~ZEBLoadedModule();

    /// Loads the library from the program's library folder and from nowhere else. When it cannot, it tells
    /// the user and gives RC_LIBRARY_LOAD_FAILED.
    [[nodiscard]] ResultCode loadLibrary();
    bool isLoaded() const { return library_.isLoaded(); }

    /// Loads the library if need be and calls the entry point, with this module as its first argument.
    template <class Function, class... Arguments>
    ResultCode call(EntryPoint<Function> entryPoint, Arguments&&... arguments) {
        if (const ResultCode result = loadLibrary(); result != RC_OK) return result;
        auto* function = reinterpret_cast<Function*>(library_.resolve(entryPoint.name));
        if (!Check(function, "FPtr != NULL")) return RC_NOT_FOUND;
        return function(this, std::forward<Arguments>(arguments)...);
    }

private:
    QLibrary library_;
    bool usesLibrary_ = false;
};
