#pragma once

#include <memory>

#include "zebitems/model/item/form_ids.h"
#include "zebprog/ui/rec_view.h"

/// The view factory of every system definition. Null, after a failed check, for an id that names no form.
std::unique_ptr<ZEBRecView> MakeSystemForm(ZEBModule* module, int resourceId, ZEBRecDef* def);

/// The form in which a designer edits item definitions: it offers the stored views by name.
std::unique_ptr<ZEBRecView> SetDesignItemView(ZEBModule* module, ZEBRecDef* def);
