#include "DecimalDigits.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// An unsigned integer of any size: 32-bit limbs, least significant first, no
// leading zero limbs (zero has none). Just enough to divide two big integers
// digit by digit.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void multiplyByPowerOfFive(int exponent)
    {
        constexpr std::uint32_t powersOfFive[] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625,
                                                  1953125, 9765625, 48828125, 244140625, 1220703125};
        constexpr int largestStep = 13;
        for (; exponent >= largestStep; exponent -= largestStep)
            multiply(powersOfFive[largestStep]);
        multiply(powersOfFive[exponent]);
    }

    void shiftLeft(int bits)
    {
        if (limbs_.empty())
            return;
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t shiftedOut = limb >> (32 - bitShift);
                limb = (limb << bitShift) | carry;
                carry = shiftedOut;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(limbShift), 0);
    }

    // Requires *this >= other.
    void subtract(const BigUnsigned& other)
    {
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t subtrahend = std::uint64_t{i < other.limbs_.size() ? other.limbs_[i] : 0} + borrow;
            borrow = limbs_[i] < subtrahend ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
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

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// The value as numerator / denominator scaled by 10^-power, that is with the
// quotient in [1, 10) once `power` is the decimal exponent of the leading digit.
struct ScaledFraction {
    BigUnsigned numerator{0};
    BigUnsigned denominator{1};
    int power = 0;
};

// Writes value = mantissa * 2^binaryExponent (exact: the significand has 64
// bits) as mantissa * 2^(binaryExponent - p) / 5^p over 10^p, with the estimate
// p of floor(log10(value)) corrected to the exact leading digit position.
ScaledFraction scaleToLeadingDigit(Extended value)
{
    int exponentOfHalf = 0;
    const Extended fraction = std::frexp(value, &exponentOfHalf);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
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
    while (compare(scaled.numerator, scaled.denominator) < 0) {
        scaled.numerator.multiply(10);
        --scaled.power;
    }
    for (;;) {
        BigUnsigned tenDenominators = scaled.denominator;
        tenDenominators.multiply(10);
        if (compare(scaled.numerator, tenDenominators) < 0)
            break;
        scaled.denominator = tenDenominators;
        ++scaled.power;
    }
    return scaled;
}

// Takes the next digit of numerator / denominator (a quotient below 10) and
// leaves the remainder in the numerator.
char takeDigit(BigUnsigned& numerator, const BigUnsigned& denominator)
{
    char digit = '0';
    while (compare(numerator, denominator) >= 0) {
        numerator.subtract(denominator);
        ++digit;
    }
    return digit;
}

// Whether the digits cut off, remainder / denominator in [0, 1), round the last kept digit up.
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
    DecimalDigits number;
    number.exponent = scaled.power + 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            scaled.numerator.multiply(10);
        number.digits += takeDigit(scaled.numerator, scaled.denominator);
    }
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
