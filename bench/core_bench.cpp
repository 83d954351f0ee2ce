// Speed of the calculation run and of the number conversions, beside the C
// library's own conversions on the same values so the ratios show in one run.
// The program is built for one arithmetic back-end; bench/side_by_side.sh
// runs the x87 and the portable build and shows their figures together.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "lagoral/arithmetic.h"
#include "lagoral/calculation.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/number_reader.h"
#include "lagoral/number_text.h"

namespace {

using namespace lagoral;

class DiscardingWriter final : public ResultWriter {
public:
  void WriteResult(std::string_view name, std::string_view text) override {
    benchmark::DoNotOptimize(name.data());
    benchmark::DoNotOptimize(text.data());
  }
};

// Magnitudes from 10^-12 to 10^20 with full-precision significands, plus the
// short values the window shows most.
const std::vector<Extended>& Values() {
  static const std::vector<Extended> values = [] {
    // Computed in long double, which on x86 is the x87 format, so both
    // back-ends get the same values there.
    std::vector<Extended> v = {
        72.0L, 1800.0L, 21.6L, 0.4L, 34.641016151377545869L, 1.0L / 3.0L, 2833.6000000009371433L};
    std::mt19937_64 random(20021);
    std::uniform_real_distribution<double> significand(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 20);
    while (v.size() < 64) {
      long double x = significand(random);
      for (int e = exponent(random); e != 0; e += e > 0 ? -1 : 1) x = e > 0 ? x * 10.0L : x / 10.0L;
      v.push_back(random() % 4 == 0 ? -x : x);
    }
    return v;
  }();
  return values;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    DecimalMark = '.';
    std::vector<std::string> t;
    for (const Extended v : Values()) t.push_back(FormatNumber(v));
    return t;
  }();
  return texts;
}

void BM_RunCalculation(benchmark::State& state) {
  InitArithmetic();
  DecimalMark = ',';
  DiscardingWriter writer;
  for (auto _ : state) RunCalculation("80,5", "35,2", "45,7", writer);
}
BENCHMARK(BM_RunCalculation);

void BM_FormatNumber(benchmark::State& state) {
  InitArithmetic();
  DecimalMark = '.';
  const auto& values = Values();
  char text[kMaxNumberTextLength + 1];
  for (auto _ : state)
    for (const Extended v : values) benchmark::DoNotOptimize(FormatNumber(v, text));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_SnprintfLg(benchmark::State& state) {
  const auto& values = Values();
  char text[64];
  for (auto _ : state)
    for (const Extended v : values)
      benchmark::DoNotOptimize(
          std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(v)));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_SnprintfLg);

void BM_ParseNumber(benchmark::State& state) {
  InitArithmetic();
  const auto& texts = Texts();
  DecimalMark = '.';
  for (auto _ : state)
    for (const auto& t : texts) benchmark::DoNotOptimize(ParseNumber(t));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ParseNumber);

// The reader that the calculation run calls: the same reading, without the
// setting's save and restore around it.
void BM_ParseNumberOfTheRun(benchmark::State& state) {
  InitArithmetic();
  const auto& texts = Texts();
  DecimalMark = '.';
  for (auto _ : state)
    for (const auto& t : texts) benchmark::DoNotOptimize(detail::ParseNumberUnderEnvironment(t));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ParseNumberOfTheRun);

void BM_Strtold(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state)
    for (const auto& t : texts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_Strtold);

}  // namespace
