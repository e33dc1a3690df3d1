#include "NumText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "DecimalDigits.h"
#include "Failure.h"

namespace {

std::string& separatorSetting()
{
    static std::string separator = ".";
    return separator;
}

// The bytes of the first UTF-8 character of a text (a stray byte counts as one character).
std::string firstCharacter(const std::string& text)
{
    if (text.empty())
        return text;
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.substr(0, length);
}

// Reads an entry text from left to right; each take* consumes what it accepts.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }

    // Only the space character is a blank; a tab or a non-breaking space is not.
    void skipBlanks()
    {
        while (take(" ")) {
        }
    }

    bool take(std::string_view expected)
    {
        if (!rest_.starts_with(expected))
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // Returns '+', '-' or 0 when there is no sign.
    char takeSign()
    {
        for (const char sign : {'+', '-'}) {
            if (take(std::string_view(&sign, 1)))
                return sign;
        }
        return 0;
    }

    std::optional<int> takeDigit(int base)
    {
        if (rest_.empty())
            return std::nullopt;
        const int digit = digitValue(rest_.front());
        if (digit >= base)
            return std::nullopt;
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view takeDecimalDigits()
    {
        const auto end = std::find_if(rest_.begin(), rest_.end(), [](char c) { return c < '0' || c > '9'; });
        const std::string_view digits = rest_.substr(0, static_cast<std::size_t>(end - rest_.begin()));
        rest_.remove_prefix(digits.size());
        return digits;
    }

private:
    // 0-9 and A-F / a-f; anything else is 99, above every base.
    static int digitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return 99;
    }

    std::string_view rest_;
};

// ---- TextToReal ----

// An entry text taken apart: value = (integer and fraction digits) x 10^(exponent - fraction digits).
struct RealSyntax {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

// Exponent digits are taken only while the exponent is below 500. That keeps
// it below 5000, past the extended range either way; a digit after that is
// left over and makes the text invalid ("1E5000", even "0E5000").
int takeExponent(Cursor& cursor)
{
    const bool negative = cursor.takeSign() == '-';
    constexpr int enough = 500;
    int exponent = 0;
    while (exponent < enough) {
        const std::optional<int> digit = cursor.takeDigit(10);
        if (!digit)
            break;
        exponent = exponent * 10 + *digit;
    }
    return negative ? -exponent : exponent;
}

std::optional<RealSyntax> parseReal(std::string_view text, std::string_view separator)
{
    Cursor cursor(text);
    RealSyntax number;
    cursor.skipBlanks();
    number.negative = cursor.takeSign() == '-';
    number.integerDigits = cursor.takeDecimalDigits();
    const bool hasSeparator = cursor.take(separator);
    if (hasSeparator)
        number.fractionDigits = cursor.takeDecimalDigits();
    if (number.integerDigits.empty() && !hasSeparator)
        return std::nullopt;
    if (cursor.take("E") || cursor.take("e"))
        number.exponent = takeExponent(cursor);
    cursor.skipBlanks();
    if (!cursor.atEnd())
        return std::nullopt;
    return number;
}

// A halfway point between two neighbouring extended values has at most about
// 11,520 significant digits. Keeping more digits than that and standing in for
// the rest with one non-zero digit rounds exactly as the whole text would.
constexpr std::size_t keptDigits = 12000;

// The magnitude, correctly rounded to extended; nothing when it overflows.
std::optional<Extended> magnitudeOf(const RealSyntax& number)
{
    std::string digits;
    digits.reserve(number.integerDigits.size() + number.fractionDigits.size());
    digits.append(number.integerDigits).append(number.fractionDigits);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Extended{0};
    const std::size_t last = digits.find_last_not_of('0');

    // value = significant x 10^exponent, with significant free of leading and trailing zeros.
    std::string significant = digits.substr(first, last - first + 1);
    long long exponent = number.exponent - static_cast<long long>(number.fractionDigits.size()) +
                         static_cast<long long>(digits.size() - 1 - last);
    if (significant.size() > keptDigits) {
        exponent += static_cast<long long>(significant.size() - keptDigits) - 1;
        significant.resize(keptDigits);
        significant += '1';
    }

    // Digits and exponent only, no decimal point: strtold reads the point of
    // the C locale, which the program sets to the user's locale. Overflow
    // gives infinity, underflow a denormal or zero.
    const std::string plain = significant + 'e' + std::to_string(exponent);
    const Extended magnitude = std::strtold(plain.c_str(), nullptr);
    if (std::isinf(magnitude))
        return std::nullopt;
    return magnitude;
}

// ---- TextToInt ----

bool takeHexPrefix(Cursor& cursor)
{
    return cursor.take("$") || cursor.take("x") || cursor.take("X") || cursor.take("0x") || cursor.take("0X");
}

// At least one hexadecimal digit, as a 32-bit pattern read as signed; a minus
// negates with wrap-around, so -$80000000 stays -2147483648.
std::optional<std::int32_t> takeHexNumber(Cursor& cursor, bool negative)
{
    constexpr std::uint32_t full = std::uint32_t{1} << 28;
    std::uint32_t pattern = 0;
    bool anyDigit = false;
    while (const std::optional<int> digit = cursor.takeDigit(16)) {
        if (pattern >= full)
            return std::nullopt;
        pattern = pattern * 16 + static_cast<std::uint32_t>(*digit);
        anyDigit = true;
    }
    if (!anyDigit)
        return std::nullopt;
    if (negative)
        pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> takeDecimalNumber(Cursor& cursor, bool negative)
{
    constexpr std::int64_t full = 214748364;
    const std::string_view digits = cursor.takeDecimalDigits();
    if (digits.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char digit : digits) {
        if (magnitude > full)
            return std::nullopt;
        magnitude = magnitude * 10 + (digit - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseInt(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    Cursor cursor(text);
    cursor.skipBlanks();
    const bool negative = cursor.takeSign() == '-';
    const std::optional<std::int32_t> value =
        takeHexPrefix(cursor) ? takeHexNumber(cursor, negative) : takeDecimalNumber(cursor, negative);
    if (!cursor.atEnd())
        return std::nullopt;
    return value;
}

// ---- RealToText ----

constexpr std::size_t shownDigits = 15;

// From 18 correctly rounded digits to 15: the 16th digit alone decides, so a
// value is rounded twice, the way the program has always shown numbers.
DecimalDigits fifteenDigits(Extended magnitude)
{
    DecimalDigits number = leadingDecimalDigits(magnitude, 18);
    const bool roundUp = number.digits[shownDigits] >= '5';
    number.digits.resize(shownDigits);
    if (roundUp)
        addUnitInLastPlace(number);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    return number;
}

// Fixed form for 0.d1...dk x 10^E with -3 <= E <= 15, that is 1E-4 <= magnitude < 1E15.
bool showsFixed(const DecimalDigits& number)
{
    return number.exponent >= -3 && number.exponent <= 15;
}

std::string fixedForm(const DecimalDigits& number, const std::string& separator)
{
    const auto digitCount = static_cast<int>(number.digits.size());
    if (number.exponent <= 0)
        return "0" + separator + std::string(static_cast<std::size_t>(-number.exponent), '0') + number.digits;
    if (digitCount <= number.exponent)
        return number.digits + std::string(static_cast<std::size_t>(number.exponent - digitCount), '0');
    const auto integerDigits = static_cast<std::size_t>(number.exponent);
    return number.digits.substr(0, integerDigits) + separator + number.digits.substr(integerDigits);
}

std::string scientificForm(const DecimalDigits& number, const std::string& separator)
{
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1)
        text += separator + number.digits.substr(1);
    return text + "E" + std::to_string(number.exponent - 1);
}

[[noreturn]] void rejectReal(const std::string& text)
{
    throw ConversionFailure("'" + text + "' is not a valid floating point value");
}

[[noreturn]] void rejectInt(const std::string& text)
{
    throw ConversionFailure("'" + text + "' is not a valid integer value");
}

}  // namespace

const std::string& decimalSeparator()
{
    return separatorSetting();
}

void setDecimalSeparator(const std::string& separator)
{
    const std::string character = firstCharacter(separator);
    separatorSetting() = character.empty() ? "." : character;
}

Extended TextToReal(const std::string& text)
{
    const std::optional<RealSyntax> number = parseReal(text, decimalSeparator());
    if (!number)
        rejectReal(text);
    const std::optional<Extended> magnitude = magnitudeOf(*number);
    if (!magnitude)
        rejectReal(text);
    return number->negative ? -*magnitude : *magnitude;
}

std::int32_t TextToInt(const std::string& text)
{
    const std::optional<std::int32_t> value = parseInt(text);
    if (!value)
        rejectInt(text);
    return *value;
}

std::string RealToText(Extended value)
{
    if (std::isfinite(value) && std::fabs(value) < LDBL_MIN)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const DecimalDigits number = fifteenDigits(std::fabs(value));
    const std::string& separator = decimalSeparator();
    const std::string text = showsFixed(number) ? fixedForm(number, separator) : scientificForm(number, separator);
    return value < 0 ? "-" + text : text;
}

std::string IntToText(std::int32_t value)
{
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}
