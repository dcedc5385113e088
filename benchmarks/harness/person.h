#pragma once

#include <vector>

#include "zebprog/core/numbers.h"

/// A whole record as the baseline hands it back.
struct Person {
    struct Phone {
        ZEBString kind, number;
        bool operator==(const Phone&) const = default;
    };
    struct Address {
        ZEBString kind, street, city, state, zip;
        bool operator==(const Address&) const = default;
    };

    /// The same on both sides.
    RecNum number = 0;
    ZEBString title, first, middle, last, suffix, jobTitle, department, note;
    std::vector<Phone> phones;
    std::vector<Address> addresses;

    bool operator==(const Person&) const = default;
};

/// The person at `index` from 0, without a number: always the same one, on any machine. There are some
/// 27,000 last names, all in ASCII, so that both sides order them alike.
Person MakePerson(int index);
