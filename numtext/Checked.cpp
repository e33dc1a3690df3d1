#include "Checked.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Failure.h"

namespace {

// A NaN result comes from an invalid operation (0 * inf, inf - inf, sin(inf),
// or a NaN operand); an infinite result of finite operands left the extended range.
Extended checkedResult(Extended result, std::initializer_list<Extended> operands)
{
    if (std::isnan(result))
        throw InvalidOperation();
    const bool finiteOperands = std::all_of(operands.begin(), operands.end(), [](Extended x) { return std::isfinite(x); });
    if (std::isinf(result) && finiteOperands)
        throw FloatOverflow();
    return result;
}

// Values from here on round to infinity as doubles: the largest double plus
// half of its last unit (a tie, which rounds to the even infinity).
constexpr Extended doubleOverflowBound = 0x1.fffffffffffff8p1023L;

std::int32_t wrapped(std::uint32_t bits)
{
    return static_cast<std::int32_t>(bits);
}

void checkDivision(std::int32_t dividend, std::int32_t divisor)
{
    if (divisor == 0)
        throw IntegerDivisionByZero();
    if (dividend == INT32_MIN && divisor == -1)
        throw IntegerOverflow();
}

}  // namespace

namespace checked {

Extended add(Extended a, Extended b)
{
    return checkedResult(a + b, {a, b});
}

Extended sub(Extended a, Extended b)
{
    return checkedResult(a - b, {a, b});
}

Extended mul(Extended a, Extended b)
{
    return checkedResult(a * b, {a, b});
}

Extended div(Extended a, Extended b)
{
    // Decided before dividing, so no division by zero is ever executed.
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw InvalidOperation();
        throw FloatDivisionByZero();
    }
    return checkedResult(a / b, {a, b});
}

Extended squareRoot(Extended x)
{
    if (x < 0)
        throw InvalidOperation();
    return checkedResult(std::sqrt(x), {x});
}

Extended sine(Extended radians)
{
    return checkedResult(std::sin(radians), {radians});
}

Extended cosine(Extended radians)
{
    return checkedResult(std::cos(radians), {radians});
}

Extended exponential(Extended x)
{
    return checkedResult(std::exp(x), {x});
}

// For |x| > 1 the radicand 1 - x*x is negative, so the square root fails as invalid.
Extended arcCosine(Extended x)
{
    return std::atan2(squareRoot(sub(1, mul(x, x))), x);
}

// Checked before converting: a finite value out of the double range has no
// defined conversion in C++.
double toDouble(Extended x)
{
    if (std::isfinite(x) && std::fabs(x) >= doubleOverflowBound)
        throw FloatOverflow();
    return static_cast<double>(x);
}

}  // namespace checked

namespace int32 {

std::int32_t add(std::int32_t a, std::int32_t b)
{
    return wrapped(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t sub(std::int32_t a, std::int32_t b)
{
    return wrapped(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t mul(std::int32_t a, std::int32_t b)
{
    return wrapped(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t div(std::int32_t a, std::int32_t b)
{
    checkDivision(a, b);
    return a / b;
}

std::int32_t mod(std::int32_t a, std::int32_t b)
{
    checkDivision(a, b);
    return a % b;
}

}  // namespace int32
