#pragma once
// The tests' one way to change a global of the program (DecimalMark, the
// stored dimensions) for a while: set it for the life of a scope, and the
// value it held comes back at the end, whatever the test did or how it ended.

#include <utility>

namespace lagoral::test {

template <typename T>
class ScopedValue {
public:
  // Keeps the value to put back; the variable is left as it is.
  explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
  ScopedValue(T& variable, T value) : ScopedValue(variable) { variable_ = std::move(value); }
  ~ScopedValue() { variable_ = std::move(saved_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

private:
  T& variable_;
  T saved_;
};

}  // namespace lagoral::test
