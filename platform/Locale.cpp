#include "Locale.h"

#include <langinfo.h>
#include <locale.h>

namespace {

const std::string fallbackSeparator = ".";

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The bytes of the first character of a UTF-8 text, or "" when the text is
// empty or does not start with a well-formed UTF-8 character.
std::string firstUtf8Character(const std::string& text)
{
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuationByte(static_cast<unsigned char>(text[i])))
            return {};
    }
    return text.substr(0, length);
}

}  // namespace

// A private locale object: the process's global locale is left as it is.
std::string localeDecimalSeparator()
{
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0))
        return fallbackSeparator;
    const std::string radix = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    const std::string separator = firstUtf8Character(radix);
    return separator.empty() ? fallbackSeparator : separator;
}
