/*
 * Compares function options and turns them into stored bytes and back, with Members() giving both
 * directions the same order.
 */
#include "zebitems/model/function/function_options.h"

#include <array>

namespace {

/// The values in their stored order.
template <class Options>
auto Members(Options& o) {
    // Changing this order would make data that is already stored read into the wrong members.
    return std::array{&o.functionId, &o.recType, &o.itemCmd,        &o.recNum,
                      &o.viewNum,    &o.flags,   &o.additionalInfo, &o.additionalInfo2};
}

}  // namespace

bool ZEBFunctionOptions::operator==(const ZEBFunctionOptions& other) const {
    return functionId == other.functionId && FunctionParameters::operator==(other);
}

ResultCode ZEBFunctionOptions::pack(ZEBPackBuffer& buffer) const {
    for (const ZEBInt* member : Members(*this)) buffer.put(member->value());
    return RC_OK;
}

ResultCode ZEBFunctionOptions::unpack(ZEBPackBuffer& buffer) {
    bool complete = true;
    for (ZEBInt* member : Members(*this)) {
        std::int32_t value = 0;
        // After one failed read the remaining members are set to 0 without reading, so they keep
        // no old values.
        complete = complete && buffer.read(&value, sizeof value);
        *member = value;
    }
    return complete ? RC_OK : RC_DAMAGED;
}
