/*
 * Keeps a rule in words and a formula for 28 result boxes, and turns formulas into steps to be
 * worked in order. One reader serves both the build, where static_assert puts the tables' formulas
 * through it, and callers of ParseFormula. It goes along the text once and emits each operation
 * after the steps of its operands, so a step refers only to earlier ones. WholeNumber stands
 * apart: it rounds a figure already written as text down to a whole number.
 */
#include "lagoral/layout/result_rules.h"

namespace lagoral::layout {
namespace {

// For a 100 × 40 cm bottom a third of the surface is 1333,3 cm²: √(100 ÷ 40 × 1333,3) gives 57,7
// cm along the length and √(40 ÷ 100 × 1333,3) gives 23,1 cm along the width, still 2,5 to 1.
constexpr std::string_view kTerrariumAlongLength =
    "o lado, ao longo do comprimento do aquário, de um retângulo com 1/3 da superfície e a "
    "mesma forma do fundo";
constexpr std::string_view kTerrariumAlongWidth =
    "o lado, ao longo da largura do aquário, de um retângulo com 1/3 da superfície e a mesma "
    "forma do fundo";

// The numbers in the words are the formula's: tests/layout/result_rules_test.cpp
// finds in each rule the rate its formula's whole numbers make (0,3 for
// × 30 ÷ 100; 1 for each 30 for ÷ 30).
// clang-format off
constexpr std::array<ResultRule, 28> kRules{{
    {"edtresul1",
     "comprimento × largura × altura dá os centímetros cúbicos de água, e 1 litro são 1000 cm³",
     "comprimento × largura × altura ÷ 1000", false},
    {"edtresul2",
     "a área do fundo, que é a da superfície da água: comprimento × largura",
     "comprimento × largura", false},
    {"edtresul3",
     "1 cm de peixe adulto para cada litro de água",
     "volume", true},
    {"edtresul4",
     "1 cm de peixe adulto para cada 30 cm² de superfície da água",
     "superfície ÷ 30", true},
    {"edtresul5",
     "o filtro faz passar 5 volumes do aquário por hora",
     "volume × 5", false},
    {"edtresul6",
     "10 volumes do aquário por hora: o dobro da estimativa mínima",
     "volume × 5 × 2", false},
    {"edtresul7",
     "0,5 watt (meio watt) por litro de água",
     "volume × 5 ÷ 10", false},
    {"edtresul8",
     "1 watt por litro de água",
     "volume", false},
    {"edtresul9",
     "0,3 kg de cascalho por litro do aquário: num aquário de uns 35 cm de altura, dá cerca de "
     "7 cm de fundo",
     "volume × 30 ÷ 100", false},
    {"edtresul10",
     "trocar toda semana 10% da água do aquário",
     "volume × 10 ÷ 100", false},
    {"edtresul11",
     "trocar toda semana 30% da água do aquário",
     "volume × 30 ÷ 100", false},
    {"edtresul12",
     "0,3 watt de lâmpada fluorescente por litro de água",
     "volume × 30 ÷ 100", false},
    {"edtresul13",
     "0,6 watt de lâmpada fluorescente por litro de água",
     "volume × 60 ÷ 100", false},
    {"edtresul14",
     "0,9 watt de lâmpada fluorescente por litro de água",
     "volume × 90 ÷ 100", false},
    {"edtresul15",
     "0,2 kg de laterita por litro do aquário",
     "volume × 20 ÷ 100", false},
    {"edtresul16",
     "0,1 kg de cascalho de rio por litro do aquário",
     "volume × 10 ÷ 100", false},
    {"edtresul17",
     "85% do volume: a água que sobra depois do cascalho, das pedras e da decoração",
     "volume × 85 ÷ 100", false},
    {"edtresul19",
     "15 g de gás carbônico para cada 1000 litros de água",
     "volume × 15 ÷ 1000", false},
    {"edtresul20",
     "2 cascudos limpa-fundo para cada 100 litros de água",
     "volume × 2 ÷ 100", true},
    {"edtresul21",
     "10 cascudos limpa-vidro para cada 100 litros de água",
     "volume × 10 ÷ 100", true},
    {"edtresul22",
     "1 alga (planta) para cada 50 cm² de fundo",
     "superfície ÷ 50", true},
    {"edtresul23",
     "1/3 da superfície do aquário",
     "superfície ÷ 3", false},
    {"edtresul26", kTerrariumAlongLength,
     "√((comprimento ÷ largura) × (superfície ÷ 3))", false},
    {"edtresul27", kTerrariumAlongWidth,
     "√((largura ÷ comprimento) × (superfície ÷ 3))", false},
    {"edtresul25",
     "1 watt por litro de água",
     "volume", false},
    {"edtresul24",
     "1 tartaruga bebê para cada 800 cm² de superfície",
     "superfície ÷ 800", true},
    {"edtresul29",
     "1 tartaruga criança para cada 1800 cm² de superfície",
     "superfície ÷ 1800", true},
    {"edtresul28",
     "1 tartaruga adulta para cada 4500 cm² de superfície",
     "superfície ÷ 4500", true},
}};
// clang-format on

constexpr std::array<std::string_view, 5> kFigureWords{"comprimento", "largura", "altura",
                                                       "superfície", "volume"};
// Must keep the order of kFigureWords, as one TankFigure indexes both. The three dimensions are
// their own formulas, so spelling a figure out ends there; 50 × 30 × 40 cm gives a superfície of
// 1500 and a volume of 60.
constexpr std::array<std::string_view, 5> kFigureFormulas{"comprimento", "largura", "altura",
                                                          "comprimento × largura",
                                                          "comprimento × largura × altura ÷ 1000"};

constexpr std::string_view kTimes = "×", kDividedBy = "÷", kSquareRoot = "√";

// Reads one formula, recursive descent; any fault leaves valid false.
class FormulaReader {
public:
  explicit constexpr FormulaReader(std::string_view text) : rest_(text) {}

  // For one call on a fresh reader, as the text is used up on the way. Text left over makes the
  // formula invalid, as the 30 in "volume 30". An invalid formula may still carry steps, so look
  // at valid first.
  constexpr FormulaSteps Read() {
    out_.result = Expression();
    SkipBlanks();
    out_.valid = ok_ && rest_.empty();
    return out_;
  }

private:
  static constexpr bool IsWordByte(char c) {
    // Bytes of accented letters in UTF-8 are 0x80 and above; the cast is there because a plain
    // char may be negative. The signs × and ÷ begin with such a byte too, so a blank must part a
    // figure's word from the sign after it.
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
    // Checked before the write, so a formula with too many steps fails instead of running past the
    // array.
    if (out_.count == kMaxFormulaSteps) {
      ok_ = false;
      return {};
    }
    out_.steps[out_.count] = {operation, left, right};
    return {FormulaTerm::Kind::kStep, static_cast<std::uint32_t>(out_.count++)};
  }

  // term (("×" | "÷") term)*
  constexpr FormulaTerm Expression() {
    // The two signs rank alike and group from the left: "volume × 30 ÷ 100" emits volume × 30 as
    // step 0, then step 0 ÷ 100 as step 1.
    FormulaTerm left = Term();
    while (ok_) {
      if (Take(kTimes)) {
        left = Emit(Operation::kTimes, left, Term());
      } else if (Take(kDividedBy)) {
        const FormulaTerm right = Term();
        // The core has the reciprocal of a whole number, never of zero.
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
    // The root takes in just the next term, so "√(volume) × 2" doubles the root. In the formula of
    // edtresul26 the length over the width is step 0, the surface's third step 1, their product
    // step 2 and the root step 3.
    if (Take(kSquareRoot)) return Emit(Operation::kSquareRoot, Term(), {});
    if (Take("(")) {
      const FormulaTerm inner = Expression();
      if (!Take(")")) ok_ = false;
      return inner;
    }
    if (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
      std::uint64_t n = 0;
      while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
        n = n * 10 + static_cast<unsigned>(rest_.front() - '0');
        // 4294967295 is the most a term's 32 bits hold. The loop still runs to the last digit, and
        // n may wrap on the way, but ok_ stays false.
        if (n > 0xFFFFFFFFu) ok_ = false;
        rest_.remove_prefix(1);
      }
      return {FormulaTerm::Kind::kNumber, static_cast<std::uint32_t>(n)};
    }
    for (std::uint32_t figure = 0; figure < kFigureWords.size(); ++figure) {
      const std::string_view word = kFigureWords[figure];
      // Compares byte for byte, accents and case included, and refuses a longer word that merely
      // begins with a figure's: the s of "volumes" is a word byte.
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
  // Once false it stays so: a fault ends the loop in Expression, and valid comes out false
  // whatever is read afterwards.
  bool ok_ = true;
};

constexpr FormulaSteps Read(std::string_view formula) { return FormulaReader(formula).Read(); }

// Every formula of the table reads, and every rule names a result box: a
// misspelt formula fails the build, not a keeper's reading.
constexpr bool EveryRuleReads() {
  for (const ResultRule& rule : kRules)
    if (!Read(rule.formula).valid) return false;
  for (const std::string_view formula : kFigureFormulas)
    if (!Read(formula).valid) return false;
  return true;
}
static_assert(EveryRuleReads(), "a result's formula does not read");
static_assert(Read("volume × 30 ÷ 100").count == 2 && !Read("volume ×").valid &&
                  !Read("volume ÷ 0").valid && !Read("(volume").valid && !Read("volumes").valid &&
                  Read("√(volume)").count == 1,
              "the formula reader");

}  // namespace

std::span<const ResultRule> Form1ResultRules() { return kRules; }

// Null where no rule has exactly this name, as for "edt1" or "edtresul18".
const ResultRule* FindResultRule(std::string_view box) {
  for (const ResultRule& rule : kRules)
    if (rule.box == box) return &rule;
  return nullptr;
}

std::string_view FigureWord(TankFigure figure) {
  return kFigureWords[static_cast<std::size_t>(figure)];
}

std::string_view FigureFormula(TankFigure figure) {
  return kFigureFormulas[static_cast<std::size_t>(figure)];
}

FormulaSteps ParseFormula(std::string_view formula) { return Read(formula); }

// Rounds down on the characters alone, without parsing a number: "12,7" gives "12" by dropping the
// fraction, while a negative figure with a fraction moves away from zero. Any byte that is no
// digit ends the whole part, so either decimal mark works.
std::string WholeNumber(std::string_view figure) {
  // The number writer's forms: [-]digits[MARK digits], or [-]D[MARK digits]E[-]digits
  // with an exponent above 14 (a whole number) or below -4 (less than 1).
  const bool negative = figure.starts_with('-');
  // The exponent has to be dealt with first: the digit loop below would take "3,2E-7" for 3.
  const std::size_t e = figure.find('E');
  if (e != std::string_view::npos) {
    if (e + 1 >= figure.size() || figure[e + 1] != '-') return std::string(figure);
    return negative ? "-1" : "0";
  }
  const std::size_t start = negative ? 1 : 0;
  std::size_t end = start;
  while (end < figure.size() && figure[end] >= '0' && figure[end] <= '9') ++end;
  std::string digits(figure.substr(start, end - start));
  // The writer ends a fraction on a digit other than 0: anything after the
  // digits is one, and takes a negative figure one further from zero
  // (-2,5 -> -3, -99,5 -> -100, -0,4 -> -1).
  if (negative && end < figure.size()) {
    // Adds one from the right: in 199 the nines turn to 0 and the 1 to 2, giving 200. In 99 no
    // digit is left to raise, so a 1 goes in front of 00.
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0)
      ++digits[i - 1];
    else
      digits.insert(digits.begin(), '1');
  }
  std::string whole;
  // "-0" comes out as "0"; "-0,4" has the digit 1 by now and keeps its sign.
  if (negative && digits != "0") whole.push_back('-');
  return whole.append(digits);
}

}  // namespace lagoral::layout
