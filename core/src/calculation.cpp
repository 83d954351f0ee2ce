/*
 * Turns three typed dimensions into the result texts. Each input is parsed, narrowed into its
 * global Real6 and widened again, so the results follow the stored value, not the typed one. The
 * writer receives the tank first, then one text per row of kResults in table order. The arithmetic
 * environment must already be loaded, since the parser used here does not set it.
 */
#include "lagoral/calculation.h"

#include <cstddef>

#include "lagoral/arithmetic.h"
#include "lagoral/number_reader.h"
#include "lagoral/number_text.h"
#include "lagoral/result_table.h"

namespace lagoral {

Real6 Comprimento;
Real6 Largura;
Real6 Altura;

namespace {

// The same number: the same bits, or both zero (a Real6 has no -0, so "-0"
// is stored as read).
bool SameValue(Extended a, Extended b) {
  const ExtendedBits x = BitsOf(a), y = BitsOf(b);
  const bool bothZero = x.significand == 0 && y.significand == 0 && x.BiasedExponent() == 0 &&
                        y.BiasedExponent() == 0;
  return bothZero || (x.signAndExponent == y.signAndExponent && x.significand == y.significand);
}

}  // namespace

void RunCalculation(std::string_view length, std::string_view width, std::string_view height,
                    ResultWriter& writer) {
  // Parsing and storing alternate, so an error in the width leaves the new length beside the old
  // width and height, with the writer not yet called.
  const Extended readLength = detail::ParseNumberUnderEnvironment(length);
  StoreReal6(readLength, Comprimento);
  const Extended readWidth = detail::ParseNumberUnderEnvironment(width);
  StoreReal6(readWidth, Largura);
  const Extended readHeight = detail::ParseNumberUnderEnvironment(height);
  StoreReal6(readHeight, Altura);

  // Nothing but this run writes the dimensions and they are all stored now,
  // so one exact widening serves every row.
  const Extended L = LoadReal6(Comprimento), W = LoadReal6(Largura), H = LoadReal6(Altura);
  const StoredTank tank{
      FiguresOf(L, W, H),
      {SameValue(L, readLength), SameValue(W, readWidth), SameValue(H, readHeight)}};
  writer.TankStored(tank);
  const TankFigures& figures = tank.figures;
  // One buffer serves every row: the next result overwrites it, so a writer that keeps the text
  // must copy it.
  char text[kMaxNumberTextLength + 1];
  for (const ResultRow& result : kResults) {
    const std::size_t length = FormatNumber(result.compute(figures), text);
    writer.WriteResult(result.name, {text, length});
  }
}

void RunCalculation(
    std::string_view length, std::string_view width, std::string_view height,
    const std::function<void(std::string_view name, std::string_view text)>& write) {
  struct FunctionWriter final : ResultWriter {
    explicit FunctionWriter(const std::function<void(std::string_view, std::string_view)>& to)
        : write(to) {}
    void WriteResult(std::string_view name, std::string_view text) override { write(name, text); }
    // A reference suffices, as the writer lives only during this call.
    const std::function<void(std::string_view, std::string_view)>& write;
  };
  FunctionWriter writer(write);
  RunCalculation(length, width, height, writer);
}

}  // namespace lagoral
