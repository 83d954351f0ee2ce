#pragma once
// One test vector of the arithmetic: an operation, its operands, and the
// result and fault the x87 unit gives under the environment. The vectors are
// stored one after the other in 32 bytes each, little-endian:
//   0      operation (Operation)
//   1      fault (VectorFault)
//   2..11  a: significand (8 bytes), then sign and exponent (2 bytes)
//   12..21 b, the same (for the square root and the rounding, a again)
//   22..31 the result, the same; for the rounding to a whole number the
//          64-bit integer, then two zero bytes
// The sum's fault is the unit's flag, as it has no raising form.

#include <array>
#include <cstddef>
#include <cstdint>

#include "lagoral/extended_bits.h"

namespace lagoral::test {

enum class Operation : std::uint8_t { kMultiply, kDivide, kSquareRoot, kAdd, kRoundToWhole };
inline constexpr int kOperationCount = 5;

enum class VectorFault : std::uint8_t { kNone, kInvalid, kZeroDivide, kOverflow };

struct ArithmeticVector {
  Operation operation;
  VectorFault fault;
  ExtendedBits a, b, result;
};

inline constexpr std::size_t kVectorSize = 32;

namespace vector_bytes {

inline void Put(std::uint64_t value, int bytes, unsigned char* out) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}
inline std::uint64_t Get(const unsigned char* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t{in[i]} << (8 * i);
  return value;
}
inline void PutExtended(const ExtendedBits& x, unsigned char* out) {
  Put(x.significand, 8, out);
  Put(x.signAndExponent, 2, out + 8);
}
inline ExtendedBits GetExtended(const unsigned char* in) {
  return ExtendedBits{Get(in, 8), static_cast<std::uint16_t>(Get(in + 8, 2)), {0, 0, 0}};
}

}  // namespace vector_bytes

inline std::array<unsigned char, kVectorSize> Encode(const ArithmeticVector& v) {
  std::array<unsigned char, kVectorSize> out{};
  out[0] = static_cast<unsigned char>(v.operation);
  out[1] = static_cast<unsigned char>(v.fault);
  vector_bytes::PutExtended(v.a, &out[2]);
  vector_bytes::PutExtended(v.b, &out[12]);
  vector_bytes::PutExtended(v.result, &out[22]);
  return out;
}

inline ArithmeticVector Decode(const unsigned char* in) {
  return {static_cast<Operation>(in[0]), static_cast<VectorFault>(in[1]),
          vector_bytes::GetExtended(in + 2), vector_bytes::GetExtended(in + 12),
          vector_bytes::GetExtended(in + 22)};
}

}  // namespace lagoral::test
