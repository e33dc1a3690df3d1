/*
 * Checks that failureBoxText appends a period only when the message ends in a character whose code
 * is above that of "." (46), such as a letter, a digit, "/", ":" or a byte above 127. Endings like
 * "!", "-", ",", "'", a space, a newline or "." itself stay unchanged, and so does the empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Failure.h"

namespace {

TEST(FailureBoxText, AppendsAPeriodAfterCharactersAboveThePeriod)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Division by zero", "Division by zero."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Wert 1", "Wert 1."},
        {"a/", "a/."},  // "/" is 47, the first code above "."
        {"a:", "a:."},
        {"Gr\xC3\xB6\xC3\x9F", "Gr\xC3\xB6\xC3\x9F."},  // "Größ": a character above 127
        {"", ""},
        {"Fertig.", "Fertig."},
        {"Halt!", "Halt!"},
        {"a-", "a-"},
        {"a,", "a,"},
        {"'abc'", "'abc'"},
        {"a ", "a "},
        {"a\n", "a\n"},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(failureBoxText(message), shown) << message;
}

}  // namespace
