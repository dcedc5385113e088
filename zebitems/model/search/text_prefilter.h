#pragma once

#include <functional>

#include "zebitems/model/search/item_search.h"

/// A test of a record's stored bytes that fails only when the record cannot hold a text which the search
/// requires, so that most records need not be unpacked. Empty when the search requires none.
std::function<bool(RecType, QByteArrayView)> TextPrefilter(const ZEBItemSearch& search);
