#pragma once

#include <cfloat>
#include <cstdint>
#include <string>

// Values in flight are x87 80-bit extended numbers.
static_assert(LDBL_MANT_DIG == 64, "Numirex needs the x87 80-bit extended format for long double");
using Extended = long double;

// Texts are UTF-8; a "character" is a Unicode character, never a single byte.

// The process-wide decimal separator used by TextToReal and RealToText: one
// character (UTF-8 encoded), "." unless set. Start-up sets it from the locale;
// tests set it directly. Setting keeps only the first character of the text
// given; an empty text sets ".".
const std::string& decimalSeparator();
void setDecimalSeparator(const std::string& separator);

// Entry text to extended number. Accepts blanks (code 32 only) around an
// optional sign, digits with at most one decimal separator, and an optional
// exponent "E"/"e" with optional sign:
//   " 12 " -> 12, "-,5" -> -0.5 (separator ","), "," -> 0, "1e3" -> 1000, "1E" -> 1,
//   "1E400" -> 10^400 (extended range).
// The value is correctly rounded to extended; below the extended range it
// becomes a denormal or 0 without failing ("1E-4952" -> 0).
// Fails with ConversionFailure "'<text>' is not a valid floating point value"
// for anything else, and when the value overflows the extended range:
//   "", "+", "1 2", "1.5" (separator ","), "1E12345", "1.2E4932".
Extended TextToReal(const std::string& text);

// Entry text to 32-bit integer: leading blanks, optional sign, decimal digits or
// hexadecimal after "$", "x", "X", "0x" or "0X"; nothing may follow.
//   "  42" -> 42, "007" -> 7, "$1F" -> 31, "-$10" -> -16, "$FFFFFFFF" -> -1.
// Fails with ConversionFailure "'<text>' is not a valid integer value":
//   "", "42 ", "1,5", "1e3", "2147483648", "$100000000".
std::int32_t TextToInt(const std::string& text);

// Extended number to display text: 15 significant digits, fixed form for
// magnitudes from 1E-4 to below 1E15, scientific otherwise; never fails.
// The 15 digits come from the 18 correctly rounded ones, rounded once more by
// the 16th. Magnitudes below the least normal extended number give "0".
//   0 -> "0", -0 -> "0", 2.5 -> "2,5" (separator ","), 1e-5 -> "1E-5",
//   1e15 -> "1E15", 1e400 -> "1E400", -5e20 -> "-5E20".
std::string RealToText(Extended value);

// Integer to display text: "-2147483648", "0", "42".
std::string IntToText(std::int32_t value);
