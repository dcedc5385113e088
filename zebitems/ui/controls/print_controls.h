#pragma once

#include "zebprog/core/numbers.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/static_controls.h"

/// A check box of a print form, which carries what it chooses for the report module.
class ZEBPrintCheckBox : public ZEBCheckBox {
public:
    using ZEBCheckBox::ZEBCheckBox;

    struct Condition {
        ZEBInt recType;
        ZEBInt fieldNum;
        ZEBInt specialControlId;
        ZEBInt recNum;
    };
    Condition condition;
};

/// The frame around a section of a report.
class ZEBSectionBox : public ZEBGroupBox {
public:
    using ZEBGroupBox::ZEBGroupBox;
};
