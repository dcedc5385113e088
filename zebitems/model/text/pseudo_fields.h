#pragma once

#include "zebprog/core/rec_def.h"

// The types named "Individual" and "Business" have pseudo-fields for their phones, addresses and codes. Each
// run below counts downward from the default phone or address through its kinds: phones Work, Home, Fax-Work,
// Fax-Home, Cellular, Pager, Vacation, Modem, School, Temp, Other; addresses Work, Home, EMail, Vacation,
// School, Temp, Other.

inline constexpr FieldNum defaultPhonePseudoField = -10;
inline constexpr FieldNum defaultAddressPseudoField = -22;
inline constexpr FieldNum defaultPhoneNotePseudoField = -30;
inline constexpr FieldNum defaultAddressNotePseudoField = -42;
/// The full forms also give the kind and the note.
inline constexpr FieldNum defaultPhoneFullPseudoField = -50;
inline constexpr FieldNum defaultAddressFullPseudoField = -62;
inline constexpr FieldNum codeListPseudoField = -70;

/// Empty for a number that is no pseudo-field of the record's type.
ZEBString PseudoFieldText(const ZEBRec& rec, FieldNum number);

/// Names the pseudo-fields in a definition that has them.
void NamePseudoFields(ZEBRecDef& def);
