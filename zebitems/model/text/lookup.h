#pragma once

#include "zebitems/model/item/item.h"
#include "zebitems/model/search/field_match.h"

/// The first sub-record of `subRecType` whose field with that special id shows exactly `typeText`, or null.
const ZEBSubRec* FindSubRecGivenType(const ZEBRec& rec, RecType subRecType, int specialFieldId,
                                     const ZEBString& typeText);

/// The first record of `type` whose field meets the condition, or null.
RecPtr<ZEBItem> FindRecGivenFieldData(RecType type, FieldNum field, const ZEBString& value,
                                      SearchOp op = SearchOp::Equal);

enum class IfMissing { leave, create };

/// The number of the first record of `type` whose field equals `text`. 0 for an empty text, and when there is
/// none and none is created.
RecNum LookupRecNumGivenFieldString(const ZEBString& text, RecType type, FieldNum field,
                                    IfMissing ifMissing = IfMissing::leave);
