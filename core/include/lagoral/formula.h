#pragma once
// A result's formula as a keeper reads it, "volume × 30 ÷ 100", is also what
// the calculation computes: the run's code for each result is this text read
// while compiling (result_table.cpp), and lagoral-calc --explain reads the
// same text again to write each step with a tank's numbers
// (worked_rule.h). A factor is written once, in the text.
//
// A formula is written with the words of the tank's figures (comprimento,
// largura, altura, superfície, volume), whole numbers, "×", "÷", "√" and
// parentheses; × and ÷ group from the left, and the steps are worked in the
// order they are written: "volume × 30 ÷ 100" is volume × 30, then (that)
// ÷ 100. Dividing by a whole number n is multiplying by the extended nearest
// to 1/n (ReciprocalOf), as every fixed fraction of the formulas is.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lagoral/extended.h"

namespace lagoral {

// The figures a formula starts from, in the order of TankFigures.
enum class TankFigure : std::uint8_t { kLength, kWidth, kHeight, kSurface, kVolume };

inline constexpr std::array<std::string_view, 5> kFigureWords{"comprimento", "largura", "altura",
                                                              "superfície", "volume"};

// The figure's word in a formula ("comprimento").
constexpr std::string_view FigureWord(TankFigure figure) {
  return kFigureWords[static_cast<std::size_t>(figure)];
}

// A formula's text, as a constant the compiler can read: a template
// argument, and joined to another with + ("volume × 5" + " × 2").
template <std::size_t n>
struct FormulaText {
  char text[n]{};
  constexpr FormulaText() = default;
  constexpr FormulaText(const char (&s)[n]) {  // NOLINT(google-explicit-constructor): a literal
    for (std::size_t i = 0; i < n; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, n - 1}; }
};

template <std::size_t n, std::size_t m>
constexpr FormulaText<n + m - 1> operator+(const FormulaText<n>& a, const char (&b)[m]) {
  FormulaText<n + m - 1> joined;
  for (std::size_t i = 0; i + 1 < n; ++i) joined.text[i] = a.text[i];
  for (std::size_t i = 0; i < m; ++i) joined.text[n - 1 + i] = b[i];
  return joined;
}

template <std::size_t n, std::size_t m>
constexpr FormulaText<n + m - 1> operator+(const char (&a)[n], const FormulaText<m>& b) {
  return FormulaText<n>(a) + b.text;
}

template <std::size_t n, std::size_t m>
constexpr FormulaText<n + m - 1> operator+(const FormulaText<n>& a, const FormulaText<m>& b) {
  return a + b.text;
}

// How the surface and the volume come from the three dimensions, in the same
// words. The run computes them once, by these steps, for every result.
inline constexpr FormulaText kSurfaceFormula = "comprimento × largura";
inline constexpr FormulaText kVolumeFormula = "comprimento × largura × altura ÷ 1000";

// The formula's steps, in the order they are worked.
enum class Operation : std::uint8_t { kTimes, kDividedBy, kSquareRoot };

struct FormulaTerm {
  enum class Kind : std::uint8_t { kFigure, kNumber, kStep };
  Kind kind = Kind::kNumber;
  std::uint32_t value = 0;  // a TankFigure, a whole number, or an earlier step's index
};

struct FormulaStep {
  Operation operation = Operation::kTimes;
  FormulaTerm left;
  FormulaTerm right;  // unused by kSquareRoot
};

inline constexpr std::size_t kMaxFormulaSteps = 8;

// A formula taken apart into steps of one operation each, in the order they
// are worked.
struct FormulaSteps {
  bool valid = false;
  std::array<FormulaStep, kMaxFormulaSteps> steps{};
  std::size_t stepCount = 0;
  FormulaTerm result;  // the last step, or the one term of a formula without any ("volume")
};

namespace detail {

// Reads one formula, recursive descent; any fault leaves valid false.
class FormulaReader {
public:
  explicit constexpr FormulaReader(std::string_view text) : rest_(text) {}

  constexpr FormulaSteps Read() {
    out_.result = Expression();
    SkipBlanks();
    out_.valid = ok_ && rest_.empty();
    return out_;
  }

private:
  static constexpr bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
  }

  constexpr void SkipBlanks() {
    while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
  }

  constexpr bool Take(std::string_view token) {
    SkipBlanks();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  constexpr FormulaTerm Emit(Operation operation, FormulaTerm left, FormulaTerm right) {
    if (out_.stepCount == kMaxFormulaSteps) {
      ok_ = false;
      return {};
    }
    out_.steps[out_.stepCount] = {operation, left, right};
    return {FormulaTerm::Kind::kStep, static_cast<std::uint32_t>(out_.stepCount++)};
  }

  // term (("×" | "÷") term)*
  constexpr FormulaTerm Expression() {
    FormulaTerm left = Term();
    while (ok_) {
      if (Take("×")) {
        left = Emit(Operation::kTimes, left, Term());
      } else if (Take("÷")) {
        const FormulaTerm right = Term();
        // There is a reciprocal of every whole number but zero.
        if (right.kind == FormulaTerm::Kind::kNumber && right.value == 0) ok_ = false;
        left = Emit(Operation::kDividedBy, left, right);
      } else {
        break;
      }
    }
    return left;
  }

  // figure | number | "(" expression ")" | "√" term
  constexpr FormulaTerm Term() {
    SkipBlanks();
    if (Take("√")) return Emit(Operation::kSquareRoot, Term(), {});
    if (Take("(")) {
      const FormulaTerm inner = Expression();
      if (!Take(")")) ok_ = false;
      return inner;
    }
    if (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
      std::uint64_t n = 0;
      while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
        n = n * 10 + static_cast<unsigned>(rest_.front() - '0');
        if (n > 0xFFFFFFFFu) ok_ = false;
        rest_.remove_prefix(1);
      }
      return {FormulaTerm::Kind::kNumber, static_cast<std::uint32_t>(n)};
    }
    for (std::uint32_t figure = 0; figure < kFigureWords.size(); ++figure) {
      const std::string_view word = kFigureWords[figure];
      if (rest_.starts_with(word) &&
          (rest_.size() == word.size() || !IsWordByte(rest_[word.size()]))) {
        rest_.remove_prefix(word.size());
        return {FormulaTerm::Kind::kFigure, figure};
      }
    }
    ok_ = false;
    return {};
  }

  std::string_view rest_;
  FormulaSteps out_;
  bool ok_ = true;
};

}  // namespace detail

// The steps of formula; valid is false for text that is not a formula of
// the grammar above.
constexpr FormulaSteps ReadFormula(std::string_view formula) {
  return detail::FormulaReader(formula).Read();
}

// The extended nearest to 1/n (ties to even), n > 0.
//   ReciprocalOf(3)  -> exponent field 3FFD, significand AAAAAAAAAAAAAAAB
//   ReciprocalOf(50) -> exponent field 3FF9, significand A3D70A3D70A3D70A
//   ReciprocalOf(8)  -> exponent field 3FFC, significand 8000000000000000 (exact)
constexpr Extended ReciprocalOf(std::uint32_t n) {
  // With 2^(k-1) <= n < 2^k, 1/n is q × 2^-(63+k) for q = 2^(63+k) / n, a
  // number of 64 bits (2^64 exactly for a power of two).
  const int k = std::bit_width(n);
  if (std::has_single_bit(n))
    return MakeExtended(false, static_cast<unsigned>(kExtendedBias - (k - 1)),
                        std::uint64_t{1} << 63);
  // Long division of 2^(63+k) by n, a bit at a time: a one, then zeros.
  std::uint64_t q = 0, r = 0;
  for (int bit = 0; bit < 64 + k; ++bit) {
    r = 2 * r + (bit == 0 ? 1 : 0);
    q = 2 * q + (r >= n ? 1 : 0);
    if (r >= n) r -= n;
  }
  // Rounded on what is left: at least half a unit, and more than half or odd.
  // It never carries out of q: that would take a q of 64 ones.
  if (2 * r > n || (2 * r == n && (q & 1) != 0)) ++q;
  return MakeExtended(false, static_cast<unsigned>(kExtendedBias - k), q);
}

}  // namespace lagoral
