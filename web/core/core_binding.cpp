// The core as the web page calls it: plain C functions over WebAssembly, with
// texts as UTF-8 bytes in the module's memory. lagoral_core.mjs is the only
// caller; it turns these into the JavaScript contract of lagoral_core.d.ts.
// Nothing else of the program knows JavaScript.

#include <emscripten/em_macros.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "lagoral/arithmetic.h"
#include "lagoral/calculation.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/errors.h"
#include "lagoral/layout/plain_text_table.h"
#include "lagoral/layout/result_rules.h"
#include "lagoral/layout/worked_rules.h"
#include "lagoral/result_table.h"

namespace {

using namespace lagoral;

// What a run ended with, in the order the page's error classes are named.
enum class Outcome : int {
  kDone = 0,
  kConvertError = 1,
  kOverflow = 2,
  kZeroDivide = 3,
  kInvalidOp = 4,
  kOutOfMemory = 5,  // not one of the window's errors: the page treats it as a failure of its own
};

// The results of a run, in run order, each text followed by a line feed (no
// text of a number holds one): the page reads them all at once after the
// run, which costs less than one call into JavaScript per result.
std::string results;

class ResultsBuffer final : public ResultWriter {
public:
  void WriteResult(std::string_view, std::string_view text) override {
    results.append(text);
    results.push_back('\n');
  }
};

// The three dimension texts, one after the other, written by the page.
std::string inputs;
// The message of the last run's error.
std::string errorMessage;
// What the last lagoral_plain_text or lagoral_explain wrote.
std::string output;

// The three texts of lagoral_inputs, the length's lengthSize bytes first.
struct Dimensions {
  std::string_view length, width, height;
};
Dimensions InputDimensions(std::size_t lengthSize, std::size_t widthSize, std::size_t heightSize) {
  const std::string_view all = inputs;
  const std::string_view length = all.substr(0, lengthSize);
  const std::string_view width = all.substr(length.size(), widthSize);
  const std::string_view height = all.substr(length.size() + width.size(), heightSize);
  return {length, width, height};
}

// A calculation run and how it ended, with the message of its error.
template <typename Run>
Outcome Guarded(Run run) {
  Outcome outcome = Outcome::kDone;
  errorMessage.clear();
  try {
    run();
  } catch (const EConvertError& e) {
    outcome = Outcome::kConvertError;
    errorMessage = e.Message();
  } catch (const EOverflow& e) {
    outcome = Outcome::kOverflow;
    errorMessage = e.Message();
  } catch (const EZeroDivide& e) {
    outcome = Outcome::kZeroDivide;
    errorMessage = e.Message();
  } catch (const EInvalidOp& e) {
    outcome = Outcome::kInvalidOp;
    errorMessage = e.Message();
  } catch (const std::bad_alloc&) {
    outcome = Outcome::kOutOfMemory;
  }
  // The next run starts from the environment, as after the window's error box.
  if (outcome != Outcome::kDone) InitArithmetic();
  return outcome;
}

// lagoral-calc's human table, into output as the run goes.
class PlainTextWriter final : public ResultWriter {
public:
  explicit PlainTextWriter(const Dimensions& d) : table_(d.length, d.width, d.height) {}
  void WriteResult(std::string_view name, std::string_view text) override {
    output.append(table_.Result(name, text));
  }

private:
  layout::PlainTextTable table_;
};

// Each result with its rule worked for the tank, into output: one record per
// result ending in kRecordEnd, its fields (name, text, whole, rule, formula,
// then each step) each ending in kFieldEnd. No text of theirs holds either.
constexpr char kFieldEnd = '\x1f', kRecordEnd = '\x1e';
class ExplanationWriter final : public ResultWriter {
public:
  void WriteResult(std::string_view name, std::string_view text) override {
    const layout::ResultRule* rule = layout::FindResultRule(name);
    const layout::WorkedRule worked =
        rule ? layout::WorkRuleForStoredTank(*rule) : layout::WorkedRule{};
    for (const std::string_view field :
         {name, text, std::string_view(worked.whole), rule ? rule->rule : std::string_view{},
          rule ? rule->formula : std::string_view{}})
      output.append(field).push_back(kFieldEnd);
    for (const std::string& step : worked.steps) output.append(step).push_back(kFieldEnd);
    output.push_back(kRecordEnd);
  }
};

}  // namespace

extern "C" {

// Once, before anything else: the arithmetic environment and "." as the mark.
EMSCRIPTEN_KEEPALIVE void lagoral_start() {
  InitArithmetic();
  DecimalMark = '.';
}

// Room for size bytes of text (the three dimensions one after the other, or
// a separator), where the page writes them before it calls
// lagoral_calculate or lagoral_set_decimal_mark. Null when memory runs out.
EMSCRIPTEN_KEEPALIVE char* lagoral_inputs(std::size_t size) {
  try {
    inputs.resize(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return inputs.data();
}

// The run of "Calcular" on the texts of lagoral_inputs: the length's first
// lengthSize bytes, then the width's widthSize, then the height's heightSize.
// Its texts are then in lagoral_results.
EMSCRIPTEN_KEEPALIVE int lagoral_calculate(std::size_t lengthSize, std::size_t widthSize,
                                           std::size_t heightSize) {
  const Dimensions d = InputDimensions(lengthSize, widthSize, heightSize);
  results.clear();
  return static_cast<int>(Guarded([&] {
    ResultsBuffer writer;
    RunCalculation(d.length, d.width, d.height, writer);
  }));
}

// The texts the last run wrote (lagoral_calculate), in run order, each
// followed by a line feed; as many as it wrote before an error.
EMSCRIPTEN_KEEPALIVE const char* lagoral_results() { return results.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_results_size() { return results.size(); }

// The same run, writing lagoral-calc's human table of the figures into
// lagoral_output as far as it gets.
EMSCRIPTEN_KEEPALIVE int lagoral_plain_text(std::size_t lengthSize, std::size_t widthSize,
                                            std::size_t heightSize) {
  const Dimensions d = InputDimensions(lengthSize, widthSize, heightSize);
  output.clear();
  return static_cast<int>(Guarded([&] {
    PlainTextWriter writer(d);
    RunCalculation(d.length, d.width, d.height, writer);
  }));
}

// The same run, writing each result's rule worked for the tank into
// lagoral_output (ExplanationWriter's records) as far as it gets.
EMSCRIPTEN_KEEPALIVE int lagoral_explain(std::size_t lengthSize, std::size_t widthSize,
                                         std::size_t heightSize) {
  const Dimensions d = InputDimensions(lengthSize, widthSize, heightSize);
  output.clear();
  return static_cast<int>(Guarded([&] {
    ExplanationWriter writer;
    RunCalculation(d.length, d.width, d.height, writer);
  }));
}

EMSCRIPTEN_KEEPALIVE const char* lagoral_output() { return output.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_output_size() { return output.size(); }

EMSCRIPTEN_KEEPALIVE const char* lagoral_error_message() { return errorMessage.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_error_message_size() { return errorMessage.size(); }

// The separator the browser's language gives (the first size bytes of
// lagoral_inputs, UTF-8, any length) under the desktop's rule: used when it
// is one usable character, else ".". Returns the mark now in use.
EMSCRIPTEN_KEEPALIVE int lagoral_set_decimal_mark(std::size_t size) {
  const std::string_view value = std::string_view(inputs).substr(0, size);
  // One byte of UTF-8 is one ASCII character; a longer text is never usable.
  const bool usable = value.size() == 1 && UsableDecimalMark(static_cast<unsigned char>(value[0]));
  DecimalMark = usable ? value[0] : '.';
  return DecimalMark;
}

EMSCRIPTEN_KEEPALIVE int lagoral_decimal_mark() { return DecimalMark; }

// The result boxes in run order; i below lagoral_result_count().
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_result_count() { return kResults.size(); }
EMSCRIPTEN_KEEPALIVE const char* lagoral_result_name(std::size_t i) {
  return i < kResults.size() ? kResults[i].name.data() : "";
}
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_result_name_size(std::size_t i) {
  return i < kResults.size() ? kResults[i].name.size() : 0;
}

}  // extern "C"
