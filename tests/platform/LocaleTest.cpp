/*
 * Checks localeDecimalSeparator. It should give the point for the C and POSIX locales and for a
 * name that cannot be loaded. It should give the comma for an installed German locale, chosen
 * through LC_ALL or, when LC_ALL is unset, through LC_NUMERIC. Before each test the fixture saves
 * and unsets LC_ALL, LC_NUMERIC and LANG, and afterwards it puts the saved values back or unsets
 * them again.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "Locale.h"

namespace {

// Each test sets the locale variables it needs and gets the old ones back.
class LocaleDecimalSeparator : public testing::Test {
protected:
    void SetUp() override
    {
        for (Variable& variable : saved_) {
            const char* value = std::getenv(variable.name);
            if (value != nullptr)
                variable.value = value;
            unsetenv(variable.name);
        }
    }

    void TearDown() override
    {
        for (const Variable& variable : saved_) {
            if (variable.value)
                setenv(variable.name, variable.value->c_str(), 1);
            else
                unsetenv(variable.name);
        }
    }

    // An installed German locale that writes the decimal comma, if there is one.
    static std::optional<std::string> germanLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_AT.UTF-8", "de_AT.utf8", "de_DE", "de_DE@euro"}) {
            // With no base locale, newlocale returns zero when the name cannot be loaded; a found
            // locale is freed at once because only its name is needed.
            const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
            if (locale != static_cast<locale_t>(0)) {
                freelocale(locale);
                return name;
            }
        }
        return std::nullopt;
    }

private:
    struct Variable {
        const char* name;
        std::optional<std::string> value;
    };
    // An empty value means the variable was unset before the test, so TearDown unsets it rather
    // than setting it to an empty string.
    Variable saved_[3] = {{"LC_ALL", {}}, {"LC_NUMERIC", {}}, {"LANG", {}}};
};

TEST_F(LocaleDecimalSeparator, IsThePointInTheCLocale)
{
    for (const char* name : {"C", "C.UTF-8", "POSIX"}) {
        setenv("LC_ALL", name, 1);
        EXPECT_EQ(localeDecimalSeparator(), ".") << name;
    }
}

TEST_F(LocaleDecimalSeparator, IsThePointWhenTheLocaleCannotBeRead)
{
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(localeDecimalSeparator(), ".");
}

TEST_F(LocaleDecimalSeparator, IsTheCommaInAGermanLocale)
{
    const std::optional<std::string> german = germanLocale();
    if (!german)
        GTEST_SKIP() << "no German locale installed (see `locale -a`)";

    // Copied into a string because the text that setlocale returns may be overwritten by later
    // setlocale calls.
    const std::string globalBefore = std::setlocale(LC_NUMERIC, nullptr);
    setenv("LC_ALL", german->c_str(), 1);
    EXPECT_EQ(localeDecimalSeparator(), ",");

    // LC_NUMERIC counts when LC_ALL is not set, and the global locale stays as it was.
    unsetenv("LC_ALL");
    setenv("LANG", "C", 1);
    setenv("LC_NUMERIC", german->c_str(), 1);
    EXPECT_EQ(localeDecimalSeparator(), ",");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), globalBefore);
}

}  // namespace
