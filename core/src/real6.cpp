#include "lagoral/real6.h"

#include "lagoral/errors.h"

namespace lagoral {

namespace {
// The extended exponent field of a Real6 with byte 0 = e is e + 16254.
constexpr int kReal6ToExtendedBias = kExtendedBias - 129;
}  // namespace

void StoreReal6(Extended value, Real6& target) {
  const ExtendedBits bits = BitsOf(value);
  std::uint64_t m = bits.significand;
  int exponent = static_cast<int>(bits.BiasedExponent());

  // Keep bits 63..24; bit 23 rounds half away from zero (magnitude rounding).
  if (m & (std::uint64_t{1} << 23)) {
    const std::uint64_t rounded = (m & ~((std::uint64_t{1} << 24) - 1)) + (std::uint64_t{1} << 24);
    if (rounded < m) {  // carried out of bit 63
      m = std::uint64_t{1} << 63;
      ++exponent;
    } else {
      m = rounded;
    }
  }

  const int e = exponent - kReal6ToExtendedBias;
  if (e > 255) throw EOverflow();  // also infinities and NaNs; target untouched
  if (e <= 0) {
    target.bytes = {};
    return;
  }
  const std::uint64_t fraction = (m >> 24) & ((std::uint64_t{1} << 39) - 1);
  target.bytes = {
      static_cast<std::uint8_t>(e),
      static_cast<std::uint8_t>(fraction),
      static_cast<std::uint8_t>(fraction >> 8),
      static_cast<std::uint8_t>(fraction >> 16),
      static_cast<std::uint8_t>(fraction >> 24),
      static_cast<std::uint8_t>((fraction >> 32) | (bits.Negative() ? 0x80u : 0u)),
  };
}

Extended LoadReal6(const Real6& source) {
  const auto& b = source.bytes;
  if (b[0] == 0) return MakeExtended(false, 0, 0);
  const std::uint64_t fraction = std::uint64_t{b[1]} | std::uint64_t{b[2]} << 8 |
                                 std::uint64_t{b[3]} << 16 | std::uint64_t{b[4]} << 24 |
                                 std::uint64_t{b[5] & 0x7Fu} << 32;
  return MakeExtended((b[5] & 0x80u) != 0, b[0] + kReal6ToExtendedBias,
                      (std::uint64_t{1} << 63) | (fraction << 24));
}

}  // namespace lagoral
