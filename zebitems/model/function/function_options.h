#pragma once

#include "zebitems/model/function/function_ids.h"
#include "zebprog/core/field_type.h"
#include "zebprog/core/numbers.h"
#include "zebprog/core/pack_buffer.h"

class AFolderIcon;
class ZEBControl;
class ZEBRec;
class ZEBRecView;

/// The seven parameters of a function. Each function says what they mean to it.
struct FunctionParameters {
    ZEBInt recType;
    ZEBInt itemCmd;
    ZEBInt recNum;
    ZEBInt viewNum;
    ZEBInt flags;
    ZEBInt additionalInfo;
    ZEBInt additionalInfo2;

    bool operator==(const FunctionParameters&) const = default;
};

/// What an icon, a button or a jump-list entry runs: `{viewItemFunction, {.recType = t, .recNum = n}}`.
class ZEBFunctionOptions final : public ZEBPackObject, public FunctionParameters {
public:
    ZEBFunctionOptions(ZEBInt id = viewItemFunction, const FunctionParameters& parameters = {})
        : FunctionParameters(parameters), functionId(id) {}

    ZEBInt functionId;

    bool operator==(const ZEBFunctionOptions& other) const;

    /// The stored form is the id and the parameters in order, 32 bytes.
    ResultCode pack(ZEBPackBuffer& buffer) const override;
    ResultCode unpack(ZEBPackBuffer& buffer) override;
    ResultCode clear() override { return RC_OK; }

    // Names

    // The operations below need windows, and are defined with them in zebitems/ui/function.

    /// Runs the function for the form, control and icon that asked, each of which may be null.
    ResultCode executeFunction(ZEBRecView* view, ZEBControl* control, AFolderIcon* icon) const;
};
