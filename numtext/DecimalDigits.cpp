#include "DecimalDigits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Limb = std::uint64_t;
using WideLimb = unsigned __int128;  // holds a limb times a limb plus a limb

constexpr Limb powerOf(Limb base, int exponent)
{
    Limb power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= base;
    return power;
}

// An unsigned integer of any size: 64-bit limbs, least significant first, no
// leading zero limbs (zero has none). Just enough to divide two big integers
// exactly.
class BigUnsigned {
public:
    explicit BigUnsigned(Limb value)
    {
        if (value != 0)
            limbs_.push_back(value);
    }

    void multiply(Limb factor)
    {
        Limb carry = 0;
        for (Limb& limb : limbs_) {
            const WideLimb product = WideLimb{limb} * factor + carry;
            limb = static_cast<Limb>(product);
            carry = static_cast<Limb>(product >> 64);
        }
        if (carry != 0)
            limbs_.push_back(carry);
        trim();
    }

    void multiplyByPowerOfFive(int exponent)
    {
        constexpr int largestStep = 27;  // 5^27 is the largest power of five below 2^64
        for (; exponent >= largestStep; exponent -= largestStep)
            multiply(powerOf(5, largestStep));
        multiply(powerOf(5, exponent));
    }

    void shiftLeft(int bits)
    {
        if (limbs_.empty())
            return;
        const int bitShift = bits % 64;
        if (bitShift != 0) {
            Limb carry = 0;
            for (Limb& limb : limbs_) {
                const Limb shiftedOut = limb >> (64 - bitShift);
                limb = (limb << bitShift) | carry;
                carry = shiftedOut;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 64), 0);
    }

    // Requires *this >= other.
    void subtract(const BigUnsigned& other)
    {
        Limb borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const Limb subtrahend = limb(other, i);
            const Limb difference = limbs_[i] - subtrahend;
            const Limb nextBorrow = (limbs_[i] < subtrahend || difference < borrow) ? 1 : 0;
            limbs_[i] = difference - borrow;
            borrow = nextBorrow;
        }
        trim();
    }

    friend int compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // The shift that sets the top bit of the top limb; requires a non-zero value.
    int normalizingShift() const { return std::countl_zero(limbs_.back()); }

    // For a normalized divisor and a quotient below 2^64: a guess at
    // floor(*this / divisor) that is never too small and at most 2 too large
    // (Knuth, TAOCP vol. 2, 4.3.1, theorem B).
    Limb estimateQuotient(const BigUnsigned& divisor) const
    {
        const std::size_t top = divisor.limbs_.size() - 1;
        const WideLimb leading = (WideLimb{limb(*this, top + 1)} << 64) | limb(*this, top);
        const WideLimb estimate = leading / divisor.limbs_[top];
        constexpr Limb largest = std::numeric_limits<Limb>::max();
        return estimate > largest ? largest : static_cast<Limb>(estimate);
    }

private:
    static Limb limb(const BigUnsigned& number, std::size_t index)
    {
        return index < number.limbs_.size() ? number.limbs_[index] : 0;
    }

    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<Limb> limbs_;
};

// floor(numerator / divisor) for a normalized divisor and a quotient below
// 2^64; the remainder is left in the numerator.
Limb takeQuotient(BigUnsigned& numerator, const BigUnsigned& divisor)
{
    Limb quotient = numerator.estimateQuotient(divisor);
    BigUnsigned product = divisor;
    product.multiply(quotient);
    while (compare(product, numerator) > 0) {
        product.subtract(divisor);
        --quotient;
    }
    numerator.subtract(product);
    return quotient;
}

// The value as numerator / denominator x 10^power with the quotient in [1, 10).
struct ScaledFraction {
    BigUnsigned numerator{0};
    BigUnsigned denominator{1};
    int power = 0;
};

// Writes value = mantissa x 2^binaryExponent (exact: the significand has 64
// bits) as mantissa x 2^(binaryExponent - p) / 5^p, times 10^p, with the
// estimate p of floor(log10(value)) corrected to the exact leading digit.
ScaledFraction scaleToLeadingDigit(Extended value)
{
    int exponentOfHalf = 0;
    const Extended fraction = std::frexp(value, &exponentOfHalf);
    const auto mantissa = static_cast<Limb>(std::ldexp(fraction, 64));
    const int binaryExponent = exponentOfHalf - 64;

    ScaledFraction scaled;
    scaled.power = static_cast<int>(std::floor(std::log10(value)));
    scaled.numerator = BigUnsigned(mantissa);
    const int twos = binaryExponent - scaled.power;
    if (twos >= 0)
        scaled.numerator.shiftLeft(twos);
    else
        scaled.denominator.shiftLeft(-twos);
    if (scaled.power < 0)
        scaled.numerator.multiplyByPowerOfFive(-scaled.power);
    else
        scaled.denominator.multiplyByPowerOfFive(scaled.power);

    // The logarithm may miss an exact power of ten by one either way.
    if (compare(scaled.numerator, scaled.denominator) < 0) {
        scaled.numerator.multiply(10);
        --scaled.power;
    }
    BigUnsigned tenDenominators = scaled.denominator;
    tenDenominators.multiply(10);
    if (compare(scaled.numerator, tenDenominators) >= 0) {
        scaled.denominator = tenDenominators;
        ++scaled.power;
    }
    return scaled;
}

// Whether the remainder / denominator in [0, 1) that is cut off rounds the last kept digit up.
bool roundsUp(BigUnsigned remainder, const BigUnsigned& denominator, char lastDigit)
{
    remainder.shiftLeft(1);
    const int againstHalf = compare(remainder, denominator);
    const bool lastDigitOdd = (lastDigit - '0') % 2 == 1;
    return againstHalf > 0 || (againstHalf == 0 && lastDigitOdd);
}

}  // namespace

DecimalDigits leadingDecimalDigits(Extended positiveValue, int count)
{
    ScaledFraction scaled = scaleToLeadingDigit(positiveValue);
    // Scaling both by a power of two keeps the quotient and lets the estimate work.
    const int shift = scaled.denominator.normalizingShift();
    scaled.numerator.shiftLeft(shift);
    scaled.denominator.shiftLeft(shift);

    // All digits in one quotient below 10^count, which fits a limb for count <= 19.
    scaled.numerator.multiply(powerOf(10, count - 1));
    DecimalDigits number;
    number.digits = std::to_string(takeQuotient(scaled.numerator, scaled.denominator));
    number.exponent = scaled.power + 1;
    if (roundsUp(scaled.numerator, scaled.denominator, number.digits.back()))
        addUnitInLastPlace(number);
    return number;
}

void addUnitInLastPlace(DecimalDigits& number)
{
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    number.digits.front() = '1';
    ++number.exponent;
}
