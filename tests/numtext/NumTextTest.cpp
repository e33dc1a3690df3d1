#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectFailure.h"
#include "NumText.h"

namespace {

std::string realMessage(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

std::string intMessage(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

// The cases below write the decimal separator as "."; each run puts the
// separator under test in its place.
struct Separator {
    const char* name;
    std::string text;
};

// Names the separator in test names and messages.
void PrintTo(const Separator& separator, std::ostream* out)
{
    *out << separator.name;
}

class WithSeparator : public testing::TestWithParam<Separator> {
protected:
    void SetUp() override { setDecimalSeparator(separator()); }
    void TearDown() override { setDecimalSeparator("."); }

    const std::string& separator() const { return GetParam().text; }

    std::string localized(const std::string& text) const
    {
        std::string result;
        for (const char c : text)
            result += c == '.' ? separator() : std::string(1, c);
        return result;
    }
};

// U+066B, the Arabic decimal separator, takes two bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(Separators, WithSeparator,
                         testing::Values(Separator{"Point", "."}, Separator{"Comma", ","},
                                         Separator{"ArabicSeparator", "\xD9\xAB"}),
                         [](const testing::TestParamInfo<Separator>& info) { return std::string(info.param.name); });

struct RealCase {
    std::string text;
    Extended value;
};

TEST_P(WithSeparator, TextToRealAcceptsTheEntrySyntax)
{
    const std::vector<RealCase> cases = {
        {" 12 ", 12},
        {"-.5", -0.5L},
        {".", 0},
        {"5.", 5},
        {".5", 0.5L},
        {"+7", 7},
        {"007.50", 7.5L},
        {"1e3", 1000},
        {"1E", 1},
        {"1E+", 1},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025L},
        {".E5", 0},
        {"0.1", 0.1L},
        {"1E00005", 100000},  // the exponent stops at 500 by value, not by digit count
        {"1E400", 1e400L},    // beyond double, within extended
        {"1E-400", 1e-400L},
        {"1E4932", 1e4932L},
        {"1.18973149535723176502E4932", LDBL_MAX},
        {"1E-4950", 1e-4950L},  // a denormal
        {"1E-4952", 0},         // underflow is no failure
    };
    for (const RealCase& c : cases) {
        const std::string text = localized(c.text);
        EXPECT_EQ(TextToReal(text), c.value) << text;
    }
}

TEST_P(WithSeparator, TextToRealKeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(TextToReal(localized("-."))));
    EXPECT_FALSE(std::signbit(TextToReal(localized("0.0"))));
}

TEST_P(WithSeparator, TextToRealRejectsOtherTexts)
{
    const std::vector<std::string> cases = {
        "", " ", "+", "-", "+-1", "- 5", "E5", "1 2", "1..5", "1.5.", "1e3.5", "1e 3", "1e++3",
        "\t1", "1\t", "\xC2\xA0" "1",  // tab and non-breaking space are no blanks
        "0x10", "inf", "nan", "1-", "\xD9\xA1",  // an Arabic-Indic digit one
        "1.2E4932",  // overflows the extended range
        "1E4999",
        "1E5000",   // the exponent stops at 500, the last 0 is left over ...
        "0E5000",   // ... even where the value would be 0
        "1E-5000",
        "1E12345",
    };
    for (const std::string& rawText : cases) {
        const std::string text = localized(rawText);
        EXPECT_FAILURE(TextToReal(text), ConversionFailure, realMessage(text));
    }
}

TEST_P(WithSeparator, TextToRealAcceptsNoOtherSeparator)
{
    for (const std::string other : {".", ",", "\xD9\xAB", "\xD9"}) {
        if (other == separator())
            continue;
        const std::string text = "1" + other + "5";
        EXPECT_FAILURE(TextToReal(text), ConversionFailure, realMessage(text));
    }
}

// Texts of a megabyte and more: exact, and as fast as reading them.
TEST_P(WithSeparator, TextToRealReadsHugeTexts)
{
    const std::string million(1'000'000, '0');
    const std::string tooLarge = "1" + million;
    EXPECT_FAILURE(TextToReal(tooLarge), ConversionFailure, realMessage(tooLarge));
    EXPECT_EQ(TextToReal(localized("." + million + "1E4999")), 0);
    EXPECT_EQ(TextToReal(localized(million + "1.5")), 1.5L);

    // Exactly halfway between 1 and the next extended value, 1 + 2^-63: ties
    // to even give 1, and a non-zero digit a million places later tips it up.
    const std::string halfway = "1.0000000000000000000542101086242752217003726400434970855712890625";
    const Extended nextAfterOne = 1 + std::ldexp(Extended{1}, -63);
    EXPECT_EQ(TextToReal(localized(halfway)), 1);
    EXPECT_EQ(TextToReal(localized(halfway + million)), 1);
    EXPECT_EQ(TextToReal(localized(halfway + million + "1")), nextAfterOne);
}

struct TextCase {
    Extended value;
    std::string text;
};

TEST_P(WithSeparator, RealToTextWritesFifteenDigits)
{
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const std::vector<TextCase> cases = {
        {0, "0"},
        {-0.0L, "0"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},  // the double 0.30000000000000004
        {100, "100"},
        {2.5L, "2.5"},
        {-123.456L, "-123.456"},
        {1e-4L, "0.0001"},
        {1.2345e-4L, "0.00012345"},
        {1e-5L, "1E-5"},
        {1.5e-5L, "1.5E-5"},
        {1.5e-7L, "1.5E-7"},
        {1e14L, "100000000000000"},
        {1e15L - 1, "999999999999999"},
        {1e15L - 0.1L, "1E15"},  // the 16th digit rounds up into a new leading 1
        {9.9999999999999999e-5L, "0.0001"},  // ... which moves it into the fixed form
        {123456789012345678.0L, "1.23456789012346E17"},
        {-5e20L, "-5E20"},
        {1e400L, "1E400"},
        {1e-400L, "1E-400"},
        // 18 digits ...345500: the 16th digit decides, not the value's 15-digit rounding (...345).
        {0.12345678901234549999L, "0.123456789012346"},
        {LDBL_MAX, "1.18973149535723E4932"},
        {LDBL_MIN, "3.36210314311209E-4932"},
        {-LDBL_MIN, "-3.36210314311209E-4932"},
        {std::nextafter(LDBL_MIN, Extended{0}), "0"},  // below the least normal
        {-LDBL_MIN / 2, "0"},
        {inf, "INF"},
        {-inf, "-INF"},
        {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(RealToText(c.value), localized(c.text)) << static_cast<double>(c.value);
}

TEST(TextToInt, AcceptsDecimalAndHexadecimal)
{
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"  42", 42},
        {"+7", 7},
        {"007", 7},
        {"0", 0},
        {"-0", 0},
        {"$1F", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"-$10", -16},
        {"$7fffffff", INT32_MAX},
        {"$FFFFFFFF", -1},
        {"$00000000FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"-$80000000", INT32_MIN},  // negating the least integer wraps to itself
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"00000000002147483647", INT32_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TextToInt(text), value) << text;
}

TEST(TextToInt, RejectsOtherTexts)
{
    const std::vector<std::string> cases = {
        "", " ", "+", "-", "42 ", "4 2", "- 1", "--1", "+-1", "1-", "\t1",
        "1,5", "1.5", "1e3",
        "2147483648", "-2147483649", "21474836470", "99999999999",
        "$100000000", "$FFFFFFFF0", "$", "x", "0x", "$-1", "$G", "0x1g", "0x 1", "$+1",
    };
    for (const std::string& text : cases)
        EXPECT_FAILURE(TextToInt(text), ConversionFailure, intMessage(text));
}

TEST(IntToText, WritesPlainDecimal)
{
    EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToText(INT32_MAX), "2147483647");
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-7), "-7");
}

TEST(DecimalSeparator, KeepsOneCharacter)
{
    setDecimalSeparator("\xD9\xAB" "x");
    EXPECT_EQ(decimalSeparator(), "\xD9\xAB");
    setDecimalSeparator("");
    EXPECT_EQ(decimalSeparator(), ".");
}

}  // namespace
