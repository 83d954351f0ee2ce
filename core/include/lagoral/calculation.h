#pragma once
// The calculation run of "Calcular": three dimension texts in, 28 result texts
// out, in a fixed order, through the caller's writer.

#include <array>
#include <functional>
#include <string_view>

#include "lagoral/real6.h"
#include "lagoral/result_table.h"

namespace lagoral {

// The stored tank dimensions in centimetres: zero at start, replaced one by one
// by each run as soon as its text is converted, never reset.
extern Real6 Comprimento;
extern Real6 Largura;
extern Real6 Altura;

// The tank a run stored: the figures every result is computed from (the
// three stored dimensions widened exactly, with the surface and the volume),
// and for each dimension whether what is stored is the very number its text
// was read as. A Real6 keeps 40 bits of significand: 60 is stored as read,
// 35,2 only as the nearest Real6 (35,2000000000116), 1E-40 as 0.
struct StoredTank {
  TankFigures figures;
  std::array<bool, 3> asRead;  // length, width, height
};

class ResultWriter {
public:
  // The tank the results that follow are computed from. Called once per
  // run, when all three dimensions are stored and before the first result,
  // so that whatever explains a result is handed the tank rather than
  // reading the stored dimensions back.
  virtual void TankStored(const StoredTank& tank) { static_cast<void>(tank); }

  // name is one of the 28 result names of kResults; text is what FormatNumber
  // wrote. The text must be stored when this returns.
  virtual void WriteResult(std::string_view name, std::string_view text) = 0;

protected:
  ~ResultWriter() = default;
};

// Converts and stores the three texts, then computes, formats and writes each
// result in the order of kResults. The first error (EConvertError, EOverflow,
// EZeroDivide, EInvalidOp) ends the run: results written so far stay written,
// dimensions stored so far stay stored.
void RunCalculation(std::string_view length, std::string_view width, std::string_view height,
                    ResultWriter& writer);

// The same run, each result's name and text handed to write as it is
// written: for a caller that takes the run as a function (the windows'
// commands, lagoral/layout/commands.h, which know nothing of the core).
void RunCalculation(std::string_view length, std::string_view width, std::string_view height,
                    const std::function<void(std::string_view name, std::string_view text)>& write);

}  // namespace lagoral
