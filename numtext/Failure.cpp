/*
 * Gives each failure class its fixed message text and builds the failure box text from a message;
 * the text is held once, in the Failure base.
 */
#include "Failure.h"

#include <utility>

Failure::Failure(std::string message) : message_(std::move(message)) {}

IntegerDivisionByZero::IntegerDivisionByZero() : Failure("Division by zero") {}

IntegerOverflow::IntegerOverflow() : Failure("Integer overflow") {}

InvalidOperation::InvalidOperation() : Failure("Invalid floating point operation") {}

FloatDivisionByZero::FloatDivisionByZero() : Failure("Floating point division by zero") {}

FloatOverflow::FloatOverflow() : Failure("Floating point overflow") {}

std::string failureBoxText(const std::string& message)
{
    constexpr unsigned char period = '.';
    // The cast matters where char is signed: a byte of a multi-byte UTF-8 character would
    // otherwise be negative and compare below the period.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= period)
        return message;
    return message + '.';
}
