/*
 * Tests checked arithmetic on Extended values and the 32-bit integer helpers. A checked operation
 * either returns the IEEE result or throws InvalidOperation, FloatDivisionByZero or FloatOverflow
 * with a fixed message, while underflow to a denormal or to zero passes silently. EXPECT_FAILURE
 * checks both the exception type and its message. The int32 helpers wrap on add, sub and mul,
 * truncate division toward zero, and throw for a zero divisor and for INT32_MIN divided by -1.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Checked.h"
#include "ExpectFailure.h"

namespace {

const Extended inf = std::numeric_limits<Extended>::infinity();
const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
const char* const invalid = "Invalid floating point operation";
const char* const divisionByZero = "Floating point division by zero";
const char* const overflow = "Floating point overflow";

TEST(CheckedArithmetic, InvalidOperationsFail)
{
    EXPECT_FAILURE(checked::div(0, 0), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::div(inf, inf), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::sub(inf, inf), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::mul(0, inf), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::add(nan, 1), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::squareRoot(-1), InvalidOperation, invalid);
    // A negative denormal is still outside the square root's domain.
    EXPECT_FAILURE(checked::squareRoot(-LDBL_MIN / 4), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::sine(inf), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::cosine(-inf), InvalidOperation, invalid);
    // The next value above 1 already lies outside arccosine's domain.
    EXPECT_FAILURE(checked::arcCosine(std::nextafter(Extended{1}, Extended{2})), InvalidOperation, invalid);
    EXPECT_FAILURE(checked::arcCosine(-2), InvalidOperation, invalid);
}

TEST(CheckedArithmetic, DivisionOfNonZeroByZeroFails)
{
    EXPECT_FAILURE(checked::div(1, 0), FloatDivisionByZero, divisionByZero);
    EXPECT_FAILURE(checked::div(-1, -0.0L), FloatDivisionByZero, divisionByZero);
    // A denormal dividend still counts as non-zero, so this is a division by zero, not an invalid
    // operation.
    EXPECT_FAILURE(checked::div(LDBL_MIN / 4, 0), FloatDivisionByZero, divisionByZero);
}

TEST(CheckedArithmetic, LeavingTheExtendedRangeFails)
{
    EXPECT_FAILURE(checked::add(LDBL_MAX, LDBL_MAX), FloatOverflow, overflow);
    EXPECT_FAILURE(checked::sub(-LDBL_MAX, LDBL_MAX), FloatOverflow, overflow);
    // Each factor fits in Extended, but their product, 1e5000, is beyond LDBL_MAX (about
    // 1.19e4932).
    EXPECT_FAILURE(checked::mul(1e2500L, 1e2500L), FloatOverflow, overflow);
    EXPECT_FAILURE(checked::div(LDBL_MAX, 0.5L), FloatOverflow, overflow);
    EXPECT_FAILURE(checked::exponential(12000), FloatOverflow, overflow);
}

TEST(CheckedArithmetic, UnderflowIsNoFailure)
{
    EXPECT_EQ(checked::mul(LDBL_MIN, LDBL_MIN), 0);
    EXPECT_EQ(checked::div(LDBL_MIN, 4), LDBL_MIN / 4);  // a denormal
    EXPECT_EQ(checked::exponential(-20000), 0);
    // A value below the double range becomes 0 instead of failing.
    EXPECT_EQ(checked::toDouble(1e-400L), 0.0);
    EXPECT_EQ(checked::toDouble(1e-320L), 1e-320);  // a double denormal
}

TEST(CheckedArithmetic, EdgesThatSucceed)
{
    // The square root of -0 is -0, not a failure.
    EXPECT_TRUE(std::signbit(checked::squareRoot(-0.0L)));
    EXPECT_EQ(checked::squareRoot(0.25L), 0.5L);
    EXPECT_EQ(checked::add(inf, 1), inf);  // not an overflow: the operand was infinite already
    EXPECT_EQ(checked::arcCosine(1), 0);
    EXPECT_EQ(checked::arcCosine(-1), std::acos(Extended{-1}));
    EXPECT_NEAR(static_cast<double>(checked::arcCosine(0.5L)), std::acos(0.5), 1e-15);
    EXPECT_NEAR(static_cast<double>(checked::sine(3.1415926535897932385L / 2)), 1.0, 1e-18);
}

TEST(CheckedArithmetic, ToDoubleFailsBeyondTheDoubleRange)
{
    // DBL_MAX plus half its last unit is a tie that rounds to infinity.
    const Extended halfUnitAbove = static_cast<Extended>(DBL_MAX) + std::ldexp(Extended{1}, 970);
    // One step below the tie still rounds down to DBL_MAX. The last unit of DBL_MAX is 2^971, so
    // half of it is 2^970.
    EXPECT_EQ(checked::toDouble(std::nextafter(halfUnitAbove, Extended{0})), DBL_MAX);
    EXPECT_FAILURE(checked::toDouble(halfUnitAbove), FloatOverflow, overflow);
    EXPECT_FAILURE(checked::toDouble(-1e309L), FloatOverflow, overflow);
    EXPECT_FAILURE(checked::toDouble(1e400L), FloatOverflow, overflow);
    // An infinite input converts to infinity; only finite values that would become infinite fail.
    EXPECT_EQ(checked::toDouble(-inf), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(checked::toDouble(0.1L), 0.1);
}

TEST(CheckedArithmetic, AFailingOperationStoresNothing)
{
    const std::vector<std::function<Extended()>> failing = {
        [] { return checked::div(1, 0); },
        [] { return checked::squareRoot(-4); },
        [] { return checked::mul(LDBL_MAX, 2); },
        [] { return static_cast<Extended>(checked::toDouble(1e400L)); },
    };
    for (const auto& operation : failing) {
        Extended stored = 7;
        // If the call throws, the assignment never happens, so stored keeps 7.
        try {
            stored = operation();
        } catch (const Failure&) {
        }
        EXPECT_EQ(stored, 7);
    }
}

struct Int32Case {
    std::int32_t (*operation)(std::int32_t, std::int32_t);
    std::int32_t a;
    std::int32_t b;
    std::int32_t result;
};

TEST(Int32Arithmetic, WrapsAndTruncates)
{
    // For example, 123456789·1000 = 123456789000, and subtracting 29·2^32 (124554051584) leaves
    // -1097262584. The product INT32_MIN·-1 wraps back to INT32_MIN.
    const std::vector<Int32Case> cases = {
        {int32::add, INT32_MAX, 1, INT32_MIN},
        {int32::add, INT32_MIN, INT32_MIN, 0},
        {int32::sub, INT32_MIN, 1, INT32_MAX},
        {int32::sub, 0, INT32_MIN, INT32_MIN},
        {int32::mul, 65536, 65536, 0},
        {int32::mul, INT32_MIN, -1, INT32_MIN},
        {int32::mul, 123456789, 1000, -1097262584},
        {int32::mul, -3, 7, -21},
        {int32::div, 7, -2, -3},
        {int32::div, -7, 2, -3},
        {int32::div, INT32_MIN, 1, INT32_MIN},
        {int32::div, INT32_MIN, -2, 1073741824},
        {int32::div, INT32_MAX, -1, -INT32_MAX},
        {int32::mod, -7, 2, -1},
        {int32::mod, 7, -2, 1},
        {int32::mod, INT32_MIN, 3, -2},
        {int32::mod, INT32_MIN, INT32_MIN, 0},
    };
    for (const Int32Case& c : cases)
        EXPECT_EQ(c.operation(c.a, c.b), c.result) << c.a << ", " << c.b;
}

TEST(Int32Arithmetic, DivisionAndRemainderFail)
{
    for (const auto operation : {int32::div, int32::mod}) {
        EXPECT_FAILURE(operation(1, 0), IntegerDivisionByZero, "Division by zero");
        EXPECT_FAILURE(operation(0, 0), IntegerDivisionByZero, "Division by zero");
        // A zero divisor is reported as division by zero even when the dividend is INT32_MIN.
        EXPECT_FAILURE(operation(INT32_MIN, 0), IntegerDivisionByZero, "Division by zero");
        // INT32_MIN divided by -1 has no 32-bit quotient, so div and mod both throw
        // IntegerOverflow.
        EXPECT_FAILURE(operation(INT32_MIN, -1), IntegerOverflow, "Integer overflow");
    }
}

}  // namespace
