#include "lagoral/calculation.h"

#include <array>
#include <cstdint>

#include "lagoral/arithmetic.h"
#include "lagoral/number_reader.h"
#include "lagoral/number_text.h"
#include "lagoral/result_table.h"

namespace lagoral {

Real6 Comprimento;
Real6 Largura;
Real6 Altura;

namespace {

// The texts written in one run. FormatNumber depends on the value alone (and
// DecimalMark, which nothing changes during a run), and several rows have the
// same value (V four times, 30 % and 10 % of V three times each): each
// distinct value is written once, and writing is most of the run's time.
class TextsOfTheRun {
public:
  std::string_view Of(Extended value) {
    const ExtendedBits bits = BitsOf(value);
    // 64 slots for at most 28 values: a short probe from the significand's hash.
    std::size_t slot = static_cast<std::size_t>((bits.significand * 0x9E3779B97F4A7C15u) >> 58);
    for (;; slot = (slot + 1) % kSlots) {
      Entry& e = entries_[slot];
      if (e.length == 0) {
        e.significand = bits.significand;
        e.signAndExponent = bits.signAndExponent;
        e.length = FormatNumber(value, e.text);
        return {e.text, e.length};
      }
      if (e.significand == bits.significand && e.signAndExponent == bits.signAndExponent)
        return {e.text, e.length};
    }
  }

private:
  static constexpr std::size_t kSlots = 64;
  struct Entry {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::size_t length = 0;  // 0: free (a text has at least one character)
    char text[kMaxNumberTextLength + 1];
  };
  std::array<Entry, kSlots> entries_{};
};

}  // namespace

void RunCalculation(std::string_view length, std::string_view width, std::string_view height,
                    ResultWriter& writer) {
  StoreReal6(detail::ParseNumberUnderEnvironment(length), Comprimento);
  StoreReal6(detail::ParseNumberUnderEnvironment(width), Largura);
  StoreReal6(detail::ParseNumberUnderEnvironment(height), Altura);

  // Nothing but this run writes the dimensions and they are all stored now,
  // so one exact widening serves every row.
  const TankFigures figures =
      FiguresOf(LoadReal6(Comprimento), LoadReal6(Largura), LoadReal6(Altura));
  TextsOfTheRun texts;
  for (const ResultDescription& result : kResults)
    writer.WriteResult(result.name, texts.Of(result.formula(figures)));
}

}  // namespace lagoral
