#pragma once

// For hosts and sibling modules: lists of records.

#include "zebitems/ui/select/categorize.h"
#include "zebitems/ui/select/select_list.h"
