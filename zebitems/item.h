#pragma once

// For hosts and sibling modules: starting the module, and its records, definitions, searches and texts.

#include "zebitems/model/index/index_item.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/item/item.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/item/required_items.h"
#include "zebitems/model/item/system_info.h"
#include "zebitems/model/link/link_list.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/model/text/address_text.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/model/text/field_text.h"
#include "zebitems/model/text/lookup.h"
#include "zebitems/model/text/pseudo_fields.h"
#include "zebitems/module/definitions.h"
#include "zebitems/module/module.h"
