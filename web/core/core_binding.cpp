// The core as the web page calls it: plain C functions over WebAssembly, with
// texts as UTF-8 bytes in the module's memory. lagoral_core.mjs is the only
// caller; it turns these into the JavaScript contract of lagoral_core.d.ts.
// Nothing else of the program knows JavaScript.

#include <emscripten/em_js.h>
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
#include "lagoral/result_table.h"

// Hands one result to the page's onResult as the run writes it: the texts
// are copied out before this returns, as a ResultWriter must.
// clang-format off
EM_JS(void, lagoral_web_write_result,
      (const char* name, std::size_t nameLength, const char* text, std::size_t textLength), {
  Module["lagoralWriteResult"](name, nameLength, text, textLength);
});
// clang-format on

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

// Sends each result to the page as the run writes it.
class PageResultWriter final : public ResultWriter {
public:
  void WriteResult(std::string_view name, std::string_view text) override {
    lagoral_web_write_result(name.data(), name.size(), text.data(), text.size());
  }
};

// The three dimension texts, one after the other, written by the page.
std::string inputs;
// The message of the last run's error.
std::string errorMessage;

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
EMSCRIPTEN_KEEPALIVE int lagoral_calculate(std::size_t lengthSize, std::size_t widthSize,
                                           std::size_t heightSize) {
  const std::string_view all = inputs;
  const std::string_view length = all.substr(0, lengthSize);
  const std::string_view width = all.substr(length.size(), widthSize);
  const std::string_view height = all.substr(length.size() + width.size(), heightSize);
  Outcome outcome = Outcome::kDone;
  errorMessage.clear();
  try {
    PageResultWriter writer;
    RunCalculation(length, width, height, writer);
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
  return static_cast<int>(outcome);
}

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
