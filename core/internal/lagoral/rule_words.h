#pragma once
// A rule's words take the numbers they state from the result's formula, while
// compiling, so that a factor is written once. In the words:
//   {×}    the product of the whole numbers the formula multiplies by
//   {÷}    the product of the whole numbers it divides by
//   {taxa} the one by the other, as a decimal with a comma ("0,3")
//   {%}    the same in percent ("85")
// "volume × 30 ÷ 100" with "{taxa} kg por litro" reads "0,3 kg por litro";
// "volume × 5 × 2" with "{×} volumes por hora" reads "10 volumes por hora".
// Any other brace, or a rate no decimal of six places states, fails the build.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lagoral/formula.h"

namespace lagoral::detail {

template <std::size_t n>
struct RuleText {
  char text[n]{};
  constexpr RuleText(const char (&s)[n]) {  // NOLINT(google-explicit-constructor): a literal
    for (std::size_t i = 0; i < n; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, n - 1}; }
};

struct FormulaRate {
  std::uint64_t times = 1, dividedBy = 1;
};

constexpr FormulaRate RateOf(const FormulaSteps& formula) {
  FormulaRate rate;
  for (std::size_t i = 0; i < formula.stepCount; ++i) {
    const FormulaStep& step = formula.steps[i];
    if (step.left.kind == FormulaTerm::Kind::kNumber) rate.times *= step.left.value;
    if (step.operation != Operation::kSquareRoot && step.right.kind == FormulaTerm::Kind::kNumber)
      (step.operation == Operation::kDividedBy ? rate.dividedBy : rate.times) *= step.right.value;
  }
  return rate;
}

template <std::size_t capacity>
struct FilledWords {
  std::array<char, capacity> text{};
  std::size_t size = 0;

  constexpr void Append(std::string_view s) {
    for (const char c : s) text.at(size++) = c;  // at: too long fails the build
  }
  constexpr void AppendWhole(std::uint64_t v) {
    char digits[20]{};
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    while (count > 0) text.at(size++) = digits[--count];
  }
  constexpr void AppendDecimal(std::uint64_t num, std::uint64_t den) {
    AppendWhole(num / den);
    std::uint64_t rest = num % den;
    if (rest != 0) text.at(size++) = ',';
    for (int place = 0; rest != 0; ++place) {
      if (place == 6) throw "a rule states a rate no short decimal writes";
      rest *= 10;
      text.at(size++) = static_cast<char>('0' + rest / den);
      rest %= den;
    }
  }
};

template <std::size_t capacity>
constexpr FilledWords<capacity> FillRule(std::string_view words, const FormulaSteps& formula) {
  const FormulaRate rate = RateOf(formula);
  FilledWords<capacity> out;
  while (!words.empty()) {
    // By hand, not find(): a sanitizer build cannot compare the pointers
    // find() compares while compiling.
    std::size_t brace = 0;
    while (brace < words.size() && words[brace] != '{') ++brace;
    out.Append(words.substr(0, brace));
    if (brace == words.size()) break;
    words.remove_prefix(brace);
    if (words.starts_with("{×}")) {
      out.AppendWhole(rate.times);
      words.remove_prefix(std::string_view("{×}").size());
    } else if (words.starts_with("{÷}")) {
      out.AppendWhole(rate.dividedBy);
      words.remove_prefix(std::string_view("{÷}").size());
    } else if (words.starts_with("{taxa}")) {
      out.AppendDecimal(rate.times, rate.dividedBy);
      words.remove_prefix(std::string_view("{taxa}").size());
    } else if (words.starts_with("{%}")) {
      if (rate.times * 100 % rate.dividedBy != 0) throw "a rule states a percentage not whole";
      out.AppendWhole(rate.times * 100 / rate.dividedBy);
      words.remove_prefix(std::string_view("{%}").size());
    } else {
      throw "a rule names a number its formula does not have";
    }
  }
  return out;
}

// The rule's words for formula, filled, kept for the program's life.
template <FormulaText formula, RuleText words>
inline constexpr auto kFilledRule = FillRule<sizeof(words.text) + 32>(words.view(),
                                                                      ReadFormula(formula.view()));

template <FormulaText formula, RuleText words>
constexpr std::string_view FilledRule() {
  return {kFilledRule<formula, words>.text.data(), kFilledRule<formula, words>.size};
}

}  // namespace lagoral::detail
