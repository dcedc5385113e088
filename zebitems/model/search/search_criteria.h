#pragma once

#include "zebitems/model/search/item_search.h"

/// Whether `rec` meets the search's type, text, template and conditions, whatever index led to it.
bool MeetsCriteria(const ZEBItemSearch& search, const ZEBRec& rec);
