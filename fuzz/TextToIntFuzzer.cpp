// Any bytes, valid UTF-8 or not, are an entry text: TextToInt gives a number
// or rejects the text naming all of it, and a number reads back from its
// display text.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    try {
        value = TextToInt(text);
    } catch (const ConversionFailure& failure) {
        require(failure.message() == "'" + text + "' is not a valid integer value");
        return 0;
    }
    require(TextToInt(IntToText(value)) == value);
    return 0;
}
