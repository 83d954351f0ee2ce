#include <cstdint>
#include <optional>

#include "lagoral/arithmetic.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/errors.h"
#include "lagoral/number_reader.h"
#include "lagoral/number_text.h"
#include "lagoral/powers_of_ten.h"

namespace lagoral {

namespace {

// The error message counts characters, not bytes: each UTF-8 sequence is one
// character, and so is each byte that does not belong to a valid sequence.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 1;
    if (length > 1) {
      for (std::size_t j = 1; j < length; ++j) {
        if (i + j >= text.size() || (static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) {
          length = 1;
          break;
        }
      }
    }
    i += length;
  }
  return count;
}

[[noreturn]] void RaiseNotANumber(std::string_view text) {
  static constexpr std::string_view kBefore = "'";
  static constexpr std::string_view kAfter = "' is not a valid floating point value";
  // The message is limited to 4096 characters.
  if (kBefore.size() + CharacterCount(text) + kAfter.size() > 4096)
    throw EConvertError("Format result longer than 4096 characters");
  std::string message;
  message.reserve(kBefore.size() + text.size() + kAfter.size());
  message.append(kBefore).append(text).append(kAfter);
  throw EConvertError(std::move(message));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr Extended kTen = WholeExtended(10);
constexpr Extended kDigits[10] = {
    WholeExtended(0), WholeExtended(1), WholeExtended(2), WholeExtended(3), WholeExtended(4),
    WholeExtended(5), WholeExtended(6), WholeExtended(7), WholeExtended(8), WholeExtended(9)};

}  // namespace

namespace {

// The value of the digits read so far.
class Digits {
public:
  void Take(int digit) {
    const auto d = static_cast<std::uint64_t>(digit);
    if (!rounding_ && whole_ <= (~std::uint64_t{0} - d) / 10) {
      whole_ = whole_ * 10 + d;
      return;
    }
    if (!rounding_) {
      rounding_ = true;
      value_ = WholeExtended(whole_);
    }
    value_ = silent::Add(silent::Mul(value_, kTen), kDigits[digit]);
  }
  Extended Value() const { return rounding_ ? value_ : WholeExtended(whole_); }

private:
  std::uint64_t whole_ = 0;
  bool rounding_ = false;
  Extended value_{};
};

// The value of text, or nothing when it is not a number. Every step rounds to
// nearest under the unit's setting and raises nothing.
std::optional<Extended> ReadNumber(std::string_view text, char mark) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Every digit counts: ×10 and +digit, each rounded. While the value is a
  // whole number below 2^64 neither step rounds, so it is kept as an integer
  // and becomes an extended, exactly, only when a digit would go past that.
  Digits m;
  bool mantissa = false;
  std::int64_t fractionDigits = 0;
  for (; i < n && IsDigit(text[i]); ++i, mantissa = true) m.Take(text[i] - '0');
  if (i < n && text[i] == mark) {
    ++i;
    mantissa = true;
    for (; i < n && IsDigit(text[i]); ++i, ++fractionDigits) m.Take(text[i] - '0');
  }

  std::int64_t exponent = 0;
  if (mantissa && i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // Digits are taken while the exponent is below 500, so at most 4999.
    for (; i < n && IsDigit(text[i]) && exponent < 500; ++i)
      exponent = exponent * 10 + (text[i] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (!mantissa || i != n) return std::nullopt;

  // An overflow leaves an infinity that no later step of the reading undoes:
  // the digits only grow, and the scaling either only multiplies by powers
  // of ten or only divides (a quotient cannot overflow). Only the scaling's
  // shortcut to zero drops it, so the digits' value is checked too.
  const Extended digits = m.Value();
  const Extended x = ScaleByPowerOfTen(digits, exponent - fractionDigits);
  if (!IsFinite(digits) || !IsFinite(x)) return std::nullopt;
  return negative ? Negated(x) : x;
}

}  // namespace

Extended ParseNumber(std::string_view text) {
  std::optional<Extended> value;
  {
    [[maybe_unused]] const SilentArithmetic scope;
    value = ReadNumber(text, DecimalMark);
  }
  if (!value) RaiseNotANumber(text);
  return *value;
}

namespace detail {

Extended ParseNumberUnderEnvironment(std::string_view text) {
  const std::optional<Extended> value = ReadNumber(text, DecimalMark);
  if (!value) RaiseNotANumber(text);
  return *value;
}

}  // namespace detail

}  // namespace lagoral
