#pragma once

#include <functional>

#include "zebprog/core/text.h"

struct FailedCheck {
    ZEBString expression;
    ZEBString message;
    ZEBString source;
    int line = 0;
    bool continuable = false;
};

/// Logs a failed internal check and hands it to the handler, on the user-interface thread. It returns.
void pmassertFunction(int line, const char* source, const char* expression, const char* message,
                      bool continuable);

/// Reports `expression` unless `holds`, and gives `holds` back so that the caller can end safely:
///
///     if (!Check(def, "RecDef != NULL")) return RC_NOT_FOUND;
template <class Condition>
bool Check(const Condition& holds, const char* expression, const char* message = "",
           const char* source = __builtin_FILE(), int line = __builtin_LINE()) {
    if (holds) return true;
    pmassertFunction(line, source, expression, message, false);
    return false;
}

/// Replaces what hears of failed checks, and gives the handler before.
using CheckHandler = std::function<void(const FailedCheck&)>;
CheckHandler SetCheckHandler(CheckHandler handler);
