#pragma once

#include <cstdint>

#include "zebprog/core/rec.h"

/// "Dr. Ada M Lovelace, Jr.", from the record's special fields.
ZEBString MakeIndividualName(const ZEBRec& rec);
ZEBString MakeBusinessName(const ZEBRec& rec);

/// The lines that an address takes from its owner. Stored in the field with addressOptionsFieldId.
enum AddressLine : std::uint32_t {
    ADDRESS_LINE_NAME = 0x02,
    ADDRESS_LINE_BUSINESS_NAME = 0x04,
    ADDRESS_LINE_DEPARTMENT = 0x08,
    ADDRESS_LINE_JOB_TITLE = 0x10,
};
inline constexpr std::uint32_t defaultAddressLines = ADDRESS_LINE_NAME | ADDRESS_LINE_BUSINESS_NAME;

struct AddressParts {
    ZEBString street, city, state, postalCode, country;
    ZEBString name, businessName, department, jobTitle;

    /// The first five parts, from an address record's special fields.
    static AddressParts of(const ZEBRec& address);
    /// Takes the chosen `lines` (AddressLine bits) from the person or business at this address.
    void addOwner(const ZEBRec& owner, std::uint32_t lines);
};

/// The address as on a label, with "\n" between its lines and no empty line.
ZEBString FormatAddress(const AddressParts& parts);

/// The label of an address record. A sub-record has the lines that its options choose from its owner.
ZEBString MakeAddressText(const ZEBRec& address);
