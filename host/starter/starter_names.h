#pragma once

#include <QHash>
#include <QJsonValue>

#include "zebitems/model/function/function_options.h"

/// The texts that stand for numbers in the starter data: the system's constants, its records and their
/// fields.
class StarterNames {
public:
    StarterNames();

    void define(const ZEBString& name, ZEBInt value);

    /// A number as it is, the number that a text stands for, or 0 for nothing. An unknown text fails a check.
    ZEBInt number(const QJsonValue& value);
    /// The function and parameters of a "run" object.
    ZEBFunctionOptions function(const QJsonValue& run);

    /// Whether every text asked for so far was known.
    bool allKnown() const { return allKnown_; }

private:
    QHash<ZEBString, ZEBInt> numbers_;
    bool allKnown_ = true;
};
