#pragma once

#include <string>

#include "NumText.h"

// A decimal number 0.d1 d2 ... dn x 10^exponent, the digits as characters.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The first `count` (1 to 19) significant decimal digits of a positive finite
// value, correctly rounded to nearest with ties to even; digits[0] is never '0'.
//   0.25 -> {"250", 0} for count 3; 1/3 -> {"3333", 0} for count 4; 999.5 -> {"100", 4} for count 3.
DecimalDigits leadingDecimalDigits(Extended positiveValue, int count);

// Adds one unit in the last digit, carrying to the left; a carry out of the
// first digit leaves "10...0" of the same length and raises the exponent by one.
void addUnitInLastPlace(DecimalDigits& number);
