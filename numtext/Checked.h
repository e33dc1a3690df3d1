#pragma once

#include <cstdint>

#include "NumText.h"

// Extended arithmetic that fails the way the program's maths must: an invalid
// operation throws InvalidOperation, a non-zero number divided by zero throws
// FloatDivisionByZero, and a result beyond the extended range throws
// FloatOverflow. Underflow and inexact results are no failure. A failing
// operation returns nothing, so the variable that would receive it keeps its value.
namespace checked {

Extended add(Extended a, Extended b);
Extended sub(Extended a, Extended b);
Extended mul(Extended a, Extended b);
Extended div(Extended a, Extended b);      // 0/0 invalid, 1/0 division by zero
Extended squareRoot(Extended x);           // negative x invalid; -0 gives -0
Extended sine(Extended radians);
Extended cosine(Extended radians);
Extended exponential(Extended x);          // overflow fails, underflow gives 0
// The arc cosine in radians, formed as atan2(sqrt(1 - x*x), x); |x| > 1 is invalid.
Extended arcCosine(Extended x);

// Rounds to the nearest double; a finite value that rounds beyond the double
// range throws FloatOverflow, one below it becomes a denormal or zero.
double toDouble(Extended x);

}  // namespace checked

// 32-bit integer arithmetic: +, - and * wrap around silently; div truncates
// toward zero and, like mod, throws IntegerDivisionByZero for a zero divisor
// and IntegerOverflow for -2147483648 divided by -1.
namespace int32 {

std::int32_t add(std::int32_t a, std::int32_t b);
std::int32_t sub(std::int32_t a, std::int32_t b);
std::int32_t mul(std::int32_t a, std::int32_t b);
std::int32_t div(std::int32_t a, std::int32_t b);
std::int32_t mod(std::int32_t a, std::int32_t b);

}  // namespace int32
