#pragma once

#include "zebprog/core/numbers.h"

class AItemDefItem;

// What is known of the definition records as a whole. It is cheap enough to ask for every row of a list,
// from any thread.

/// The type of the built-in or stored definition with that name, ignoring case, or 0.
RecType FindTypeGivenName(const ZEBString& name);

/// In a shared database, makes the next request load each definition that another process has changed.
void DropDefinitionsChangedElsewhere();
/// Remembers the record that a definition was built from, for that comparison.
void NoteLoadedDefinition(const AItemDefItem& stored);
