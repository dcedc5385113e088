#pragma once

#include "zebreport/control_text.h"
#include "zebreport/pages.h"
#include "zebreport/report_design.h"

/// What becomes of a text of several lines that its control is too low for.
enum class Overflow {
    grow,    ///< The control and its section get higher, and what lies under it moves down.
    shrink,  ///< It is set smaller, and what does not fit even then is left out.
};

/// The section's controls as they show `rec`.
Band LayOutSection(const ReportSection& section, const ZEBRec& rec, const PageFacts& facts,
                   Overflow overflow);
