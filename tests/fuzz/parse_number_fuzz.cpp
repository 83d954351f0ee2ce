// Fuzzes the number reader: no crash, hang or sanitizer report; the unit's
// setting and flags come back as they were; only EConvertError is raised; the
// calculation run's reader gives the same value bit for bit, or the same
// error; and every finite normal value read is written back by FormatNumber as
// a text that reads back within the 15-digit rounding of it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "lagoral/arithmetic.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/errors.h"
#include "lagoral/number_reader.h"
#include "lagoral/number_text.h"

namespace {

using namespace lagoral;

std::uint16_t StatusFlags() { return x87::ReadStatusWord() & x87::kConditionFlags; }

struct Reading {
  std::optional<Extended> value;
  std::string error;  // EConvertError's message; any other error escapes

  bool operator==(const Reading& other) const {
    if (value.has_value() != other.value.has_value() || error != other.error) return false;
    if (!value) return true;
    const ExtendedBits a = BitsOf(*value), b = BitsOf(*other.value);
    return a.significand == b.significand && a.signAndExponent == b.signAndExponent;
  }
};

template <typename Reader>
Reading Read(Reader reader, std::string_view text) {
  try {
    return {reader(text), ""};
  } catch (const EConvertError& e) {
    return {std::nullopt, e.Message()};
  }
}

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  InitArithmetic();
  // The first byte picks the separator, the rest is the text.
  DecimalMark = (data[0] & 1) ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::uint16_t control = x87::ReadControlWord();
  const Reading parsed = Read([](std::string_view t) { return ParseNumber(t); }, text);
  if (x87::ReadControlWord() != control || StatusFlags() != 0)
    Fail(parsed.value ? "unit state changed by an accepted text"
                      : "unit state changed by a rejected text",
         text);

  // The run reads its three texts with the reader that leaves the unit as the
  // environment has it; the result must not depend on which one read.
  const Reading run =
      Read([](std::string_view t) { return detail::ParseNumberUnderEnvironment(t); }, text);
  x87::ClearFlags();
  if (!(run == parsed)) Fail("the run's reader and ParseNumber disagree", text);

  if (!parsed.value) return 0;
  const Extended value = *parsed.value;
  if (!std::isnormal(value)) return 0;
  const std::string written = FormatNumber(value);
  Extended back;
  try {
    back = ParseNumber(written);
  } catch (const EConvertError&) {
    // Only a value that rounds past the largest extended at 15 digits may fail.
    if (std::fabs(value) < 1.1897314953572e4932L) Fail("written text does not read back", written);
    return 0;
  }
  // 15 significant digits: within half a unit of the 15th digit, which is at
  // most 10^-14 of the value. The digits are first rounded to 18, so half a
  // unit of the 18th digit comes on top (1.00000036446766499905E20 is written
  // 1,00000036446767E20); the rest is the few roundings of the scaling.
  const Extended error = std::fabs(back - value);
  if (!(error <= std::fabs(value) * 0.5006e-14L))
    Fail("written text is not the value to 15 digits", written);
  x87::ClearFlags();
  return 0;
}
