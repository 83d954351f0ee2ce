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
#include "lagoral/result_table.h"
#include "lagoral/worked_rule.h"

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

// What a run writes besides the figures, as the page asks for it (bits of
// lagoral_run's parts).
enum Part : int {
  kRules = 1,  // each result's rule worked for the tank (rules)
  kTable = 2,  // lagoral-calc's table of the figures (text)
  kLines = 4,  // the same writer's lines, for a message (text)
};

// The results of a run, in run order, each text followed by a line feed (no
// text of a number holds one): the page reads them all at once after the
// run, which costs less than one call into JavaScript per result.
std::string results;
// Each result with its rule worked for the tank (ExplanationWriter's records).
std::string rules;
// The figures as text for a person: the table, or the lines.
std::string text;

// The three dimension texts, one after the other, written by the page.
std::string inputs;
// The message of the last run's error.
std::string errorMessage;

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

// One run, everything the page asked for as each result is written: its
// text into results; with kRules its rule worked for the tank the run hands
// over into rules, one record per result ending in kRecordEnd, its fields
// (name, text, whole, rule, formula, "1" if its steps show a dimension not
// stored as read or else nothing, then each step) each ending in kFieldEnd,
// which no text of theirs holds; with kTable or kLines the writer of
// lagoral-calc's text into text.
constexpr char kFieldEnd = '\x1f', kRecordEnd = '\x1e';
class RunWriter final : public ResultWriter {
public:
  RunWriter(const Dimensions& d, int parts)
      : parts_(parts),
        table_(d.length, d.width, d.height,
               parts & kLines ? layout::PlainTextForm::Lines : layout::PlainTextForm::Table) {}

  void TankStored(const StoredTank& tank) override { tank_ = tank; }
  void WriteResult(std::string_view name, std::string_view figure) override {
    results.append(figure);
    results.push_back('\n');
    if (parts_ & (kTable | kLines)) text.append(table_.Result(name, figure));
    if (parts_ & kRules) {
      const ResultRow* rule = FindResult(name);
      const WorkedRule worked = rule ? WorkRule(*rule, tank_.figures) : WorkedRule{};
      const bool notAsRead = rule && ShowsDimensionNotAsRead(*rule, tank_);
      for (const std::string_view field :
           {name, figure, std::string_view(worked.whole), rule ? rule->rule : std::string_view{},
            rule ? rule->formula : std::string_view{}, std::string_view(notAsRead ? "1" : "")})
        rules.append(field).push_back(kFieldEnd);
      for (const std::string& step : worked.steps) rules.append(step).push_back(kFieldEnd);
      rules.push_back(kRecordEnd);
    }
  }

  // After an error: what the table still holds of the run.
  void WriteRest() {
    if (parts_ & (kTable | kLines)) text.append(table_.Rest());
  }

private:
  int parts_;
  layout::PlainTextTable table_;
  StoredTank tank_{};
};

}  // namespace

extern "C" {

// Once, before anything else: the arithmetic environment and "." as the mark.
EMSCRIPTEN_KEEPALIVE void lagoral_start() {
  InitArithmetic();
  DecimalMark = '.';
}

// Room for size bytes of text (the three dimensions one after the other, or
// a separator), where the page writes them before it calls lagoral_run or
// lagoral_set_decimal_mark. Null when memory runs out.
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
// Its texts are then in lagoral_results, and what parts asks for besides
// (Part's bits) in lagoral_rules and lagoral_text, as far as the run got.
EMSCRIPTEN_KEEPALIVE int lagoral_run(std::size_t lengthSize, std::size_t widthSize,
                                     std::size_t heightSize, int parts) {
  const Dimensions d = InputDimensions(lengthSize, widthSize, heightSize);
  results.clear();
  rules.clear();
  text.clear();
  return static_cast<int>(Guarded([&] {
    RunWriter writer(d, parts);
    try {
      RunCalculation(d.length, d.width, d.height, writer);
    } catch (const Exception&) {
      writer.WriteRest();
      throw;
    }
  }));
}

// The texts the last run wrote (lagoral_run), in run order, each
// followed by a line feed; as many as it wrote before an error.
EMSCRIPTEN_KEEPALIVE const char* lagoral_results() { return results.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_results_size() { return results.size(); }

EMSCRIPTEN_KEEPALIVE const char* lagoral_rules() { return rules.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_rules_size() { return rules.size(); }
EMSCRIPTEN_KEEPALIVE const char* lagoral_text() { return text.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_text_size() { return text.size(); }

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

// The result boxes in run order; i below lagoral_result_count().
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_result_count() { return kResults.size(); }
EMSCRIPTEN_KEEPALIVE const char* lagoral_result_name(std::size_t i) {
  return i < kResults.size() ? kResults[i].name.data() : "";
}
EMSCRIPTEN_KEEPALIVE std::size_t lagoral_result_name_size(std::size_t i) {
  return i < kResults.size() ? kResults[i].name.size() : 0;
}

}  // extern "C"
