// RealToText against a reference built on printf, over many values of the
// whole extended range, and TextToReal reading every text back.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "NumText.h"

namespace {

// The text of a finite non-zero magnitude of at least LDBL_MIN: printf gives
// 18 correctly rounded digits; the 16th of them rounds to 15; the decimal
// exponent chooses the form.
std::string referenceText(Extended magnitude)
{
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", magnitude);
    std::uint64_t eighteen = 0;
    const char* p = printed;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')  // skips the locale's decimal point, whatever it is
            eighteen = eighteen * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    int exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10)) + 1;  // magnitude = 0.ddd x 10^exponent

    std::uint64_t fifteen = eighteen / 1000 + ((eighteen / 100) % 10 >= 5 ? 1 : 0);
    if (fifteen == 1'000'000'000'000'000) {
        fifteen /= 10;
        ++exponent;
    }
    std::string digits = std::to_string(fifteen);
    while (digits.back() == '0')
        digits.pop_back();

    if (exponent > 15 || exponent < -3) {
        const std::string mantissa = digits.size() == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
        return mantissa + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    if (digits.size() <= static_cast<std::size_t>(exponent))
        return digits + std::string(static_cast<std::size_t>(exponent) - digits.size(), '0');
    const auto integerDigits = static_cast<std::size_t>(exponent);
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string reference(Extended value)
{
    std::string text = value < 0 ? "-" : "";
    return text.append(referenceText(std::fabs(value)));
}

// One unit in the 15th significant digit of x.
Extended unitOfFifteenthDigit(Extended x)
{
    const int leadingPower = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    return std::pow(Extended{10}, leadingPower - 14);
}

void expectAgreesAndReadsBack(Extended value)
{
    const std::string text = RealToText(value);
    ASSERT_EQ(text, reference(value)) << "value " << static_cast<double>(value);
    const Extended readBack = TextToReal(text);
    ASSERT_LE(std::fabs(readBack - value), unitOfFifteenthDigit(value)) << text;
}

TEST(RealToTextReference, RandomDoubles)
{
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value) && value != 0)
            expectAgreesAndReadsBack(value);
    }
}

// Random significands with any exponent of the normal extended range.
TEST(RealToTextReference, RandomExtendedValues)
{
    std::mt19937_64 random(19700101);
    std::uniform_int_distribution<int> exponent(LDBL_MIN_EXP - 1, LDBL_MAX_EXP - 1);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const Extended magnitude = std::ldexp(static_cast<Extended>(significand), exponent(random) - 63);
        expectAgreesAndReadsBack(random() % 2 == 0 ? magnitude : -magnitude);
    }
}

// Powers of ten and values whose 16th digit is a 5 after fifteen nines, with
// their neighbours: the places where the leading digit position and the carry
// out of the first digit change.
TEST(RealToTextReference, AroundPowersOfTen)
{
    for (int power = LDBL_MIN_10_EXP; power <= LDBL_MAX_10_EXP; power += 7) {
        for (const std::string& digits : {std::string("1"), std::string("9999999999999995")}) {
            const std::string text = digits + "e" + std::to_string(power - static_cast<int>(digits.size()) + 1);
            const Extended value = std::strtold(text.c_str(), nullptr);  // no decimal point: locale-proof
            for (const Extended x : {std::nextafter(value, Extended{0}), value, std::nextafter(value, LDBL_MAX)}) {
                if (x >= LDBL_MIN && x <= LDBL_MAX)
                    expectAgreesAndReadsBack(x);
            }
        }
    }
}

}  // namespace
