#pragma once

#include "zebprog/core/rec_def.h"

// Fields as the user sees them, and back. Safe from any thread.

/// The text of a field or pseudo-field, as every record of the module answers getField(). In the display
/// form a number is shown through its control in the type's view. A `width` other than 0 cuts it with "...".
ZEBString GetField(const ZEBRec& rec, FieldNum number, FieldText form = FieldText::display, int width = 0);

/// The entry of the field's value list, or the title of the record that it points to, else the number itself.
ZEBString GetDisplayStringForRecNumField(const ZEBRecDef& def, FieldNum number, ZEBInt value);

/// The stored value, in decimal, that a display text of a number field stands for. Any other text, and every
/// text that is already in the stored `form`, comes back as it is.
ZEBString GetInternalValueFromDisplayString(RecType type, FieldNum number, const ZEBString& text,
                                            FieldText form = FieldText::display);
ZEBString GetInternalValueForField(const ZEBRec& rec, FieldNum number, const ZEBString& text);

/// The texts of `fields` that are not empty, joined by ", ". Without a list it takes the first `maxFields`.
/// The brief form takes field 1 only.
ZEBString MakeDataStringForItem(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form, int maxFields);

/// GetDisplayStringForRecNumField() for a field of `rec`, which must hold a number.
ZEBString ChoiceText(const ZEBRec& rec, FieldNum number);

/// "Completed" or "Incomplete".
ZEBString CompletionText(ZEBInt completed);
