// Any bytes, valid UTF-8 or not, are an entry text: TextToReal gives a finite
// number or rejects the text naming all of it, and the display text of a
// number reads back to within a unit of its 15th digit.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Failure.h"
#include "NumText.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkReadsBack(Extended value)
{
    const std::string shown = RealToText(value);
    if (std::fabs(value) < LDBL_MIN) {
        require(shown == "0");
        return;
    }
    // A failure here escapes and ends the run as a crash.
    const Extended readBack = TextToReal(shown);
    require(std::fabs(readBack - value) <= 1e-14L * std::fabs(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the decimal separator, the rest is the text.
    static const std::string separators[] = {".", ",", "\xD9\xAB"};
    setDecimalSeparator(separators[data[0] % 3]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    Extended value = 0;
    try {
        value = TextToReal(text);
    } catch (const ConversionFailure& failure) {
        require(failure.message() == "'" + text + "' is not a valid floating point value");
        return 0;
    }
    require(std::isfinite(value));
    checkReadsBack(value);
    return 0;
}
