#pragma once

#include <cstdint>

#include "zebprog/core/text.h"

/// The value that an entry of a combo box or list box stands for, such as a record number.
using Handle = std::uint32_t;

struct ListEntry {
    ZEBString text;
    Handle handle = 0;
};
