#pragma once
// The window's receiver of result texts: each goes into the result box of its
// name at once, so boxes written before an error show their new texts.

#include "lagoral/calculation.h"

namespace lagoral::ui {

class TForm1;

class ResultBoxWriter final : public lagoral::ResultWriter {
public:
  explicit ResultBoxWriter(TForm1& form) : form_(form) {}

  // A box that already shows exactly this text is left untouched: no repaint,
  // no cursor or selection reset.
  void WriteResult(std::string_view name, std::string_view text) override;

private:
  TForm1& form_;
};

}  // namespace lagoral::ui
