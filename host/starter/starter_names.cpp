/*
 * Builds a table from texts to numbers and answers lookups in it for the starter data. The
 * constructor fills in the names of system constants, and define() adds further names, which must
 * happen before they are looked up. An unknown text does not stop the work: it clears allKnown_
 * for good, so a caller can ask once at the end.
 */
#include "host/starter/starter_names.h"

#include "host/host_commands.h"
#include "zebprog/core/check.h"

StarterNames::StarterNames() {
    constexpr int highestConstant = 200;
    constexpr auto identifier = NameForm::identifier;
    using Names = ZEBFunctionOptions;

    // insert() replaces, so a name that comes up twice keeps the number it was given last.
    for (int value = 0; value <= highestConstant; ++value) {
        for (const auto nameOf :
             {Names::getSpecialControlIdName, Names::getSpecialFieldIdName, Names::getRequiredItemName,
              Names::getFunctionIdName, Names::getCommandName, Names::searchCommandAsString}) {
            define(nameOf(value, identifier), value);
        }
        define(Names::getControlTypeName(value), value);
        define(Names::getFieldTypeName(value), value);
    }
    define("rebuildIndexesCommand", CMD_REBUILD_INDEXES);
}

void StarterNames::define(const ZEBString& name, ZEBInt value) {
    numbers_.insert(name, value);
}

ZEBInt StarterNames::number(const QJsonValue& value) {
    if (!value.isString()) return value.toInt();
    const ZEBString name = value.toString();
    allKnown_ &= Check(numbers_.contains(name), "The starter data names what exists", qUtf8Printable(name));
    return numbers_.value(name);
}

// Without a "run" object every lookup finds nothing, which gives viewItemFunction with all
// parameters 0.
ZEBFunctionOptions StarterNames::function(const QJsonValue& run) {
    const QJsonValue id = run["function"];
    return {id.isUndefined() ? ZEBInt(viewItemFunction) : number(id),
            {.recType = number(run["recType"]),
             .itemCmd = number(run["itemCmd"]),
             .recNum = number(run["recNum"]),
             .viewNum = number(run["viewNum"]),
             .flags = number(run["flags"]),
             .additionalInfo = number(run["additionalInfo"]),
             .additionalInfo2 = number(run["additionalInfo2"])}};
}
