#pragma once
// The errors a command can raise, all one family: each carries the message
// shown to the keeper (the error display appends the final period). Header
// only, so the window's commands raise theirs without linking the core.

#include <exception>
#include <string>
#include <utility>

namespace lagoral {

class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Faults of the arithmetic, and the overflow of the six-byte store.
class EMathError : public Exception {
public:
  using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// Part of the hierarchy for completeness: underflow is silent, so nothing raises it.
class EUnderflow : public EMathError {
public:
  EUnderflow() : EMathError("Floating point underflow") {}
};

// A control that cannot take the focus: the window's own, raised by "Limpar"
// when the length box cannot (lagoral/layout/commands.h).
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

}  // namespace lagoral
