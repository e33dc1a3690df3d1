#pragma once

#include <string>

// The two message-box texts that list what the program can do; lines are
// separated by a single carriage return, with none at the end.
std::string functionListText();
std::string functionListText2();
