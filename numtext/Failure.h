#pragma once

#include <stdexcept>
#include <string>

// A failure the program reports to the user: an exception that carries the
// message text shown in the failure box. Every failure derives from this class.
class Failure : public std::exception {
public:
    explicit Failure(std::string message);
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// TextToReal or TextToInt rejected an entry text; the message names the whole text.
class ConversionFailure : public Failure {
public:
    using Failure::Failure;
};

// Integer division or remainder by 0: "Division by zero".
class IntegerDivisionByZero : public Failure {
public:
    IntegerDivisionByZero();
};

// Integer division or remainder of the least integer by -1: "Integer overflow".
class IntegerOverflow : public Failure {
public:
    IntegerOverflow();
};

// 0/0, the square root of a negative number and the like: "Invalid floating point operation".
class InvalidOperation : public Failure {
public:
    InvalidOperation();
};

// A non-zero number divided by 0: "Floating point division by zero".
class FloatDivisionByZero : public Failure {
public:
    FloatDivisionByZero();
};

// A result beyond the extended range, or a value beyond the double range
// rounded to double: "Floating point overflow".
class FloatOverflow : public Failure {
public:
    FloatOverflow();
};

// The text of the failure box for a message: a period is appended when the
// message is not empty and its last character lies above "." (code 46), so
// "Division by zero" -> "Division by zero.", while "Fertig." and "Halt!" stay.
// Bytes of a multi-byte UTF-8 character all lie above 127 and so get the period.
std::string failureBoxText(const std::string& message);
