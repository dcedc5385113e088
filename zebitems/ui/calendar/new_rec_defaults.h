#pragma once

#include <cstdint>

class AGeneralItemView;
class ZEBRec;

/// Where a control's value for a new record comes from. Stored in its definition's `controlOption`.
enum DefaultSource : std::int32_t {
    DEFAULT_NOW = 1,  ///< Today, or the current time.
    /// A like control of the form that opened this one, or of the form before. The show-on-calendar box is on
    /// when this form was opened from a day.
    DEFAULT_FROM_PARENT = 2,
    DEFAULT_FROM_PARENT_OR_NOW = 3,
    DEFAULT_CHECKED = 4,
};

/// Gives a new record and the controls that show it their default values. A value that it has already stays.
void FillNewRecDefaults(const AGeneralItemView& view, ZEBRec& rec);
