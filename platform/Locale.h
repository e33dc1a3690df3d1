#pragma once

#include <string>

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC, LANG):
// the first character of its decimal point, or "." when it cannot be read.
std::string localeDecimalSeparator();
