#pragma once
// The window's controls as the two commands use them (layout/commands.h,
// where their steps are written once for every front end): boxes read and
// written as Qt line edits, the focus, the notices for screen readers and
// the error display.

#include <string>
#include <string_view>

#include "lagoral/layout/commands.h"

namespace lagoral::ui {

class TForm1;

class Form1Commands final : public layout::CommandWindow {
public:
  explicit Form1Commands(TForm1& form) : form_(form) {}

  std::string Text(const layout::ControlRow& box) const override;
  void SetText(const layout::ControlRow& box, std::string_view text) override;
  void LeftAsItWas(const layout::ControlRow& box) override;
  bool Usable(const layout::ControlRow& control) const override;
  bool WindowUsable() const override;
  bool Active() const override;
  void Activate() override;
  void Focus(const layout::ControlRow& box) override;
  void Tell(std::string_view notice, layout::NoticeOutcome outcome) override;
  void ShowError(std::string_view message) override;

private:
  TForm1& form_;
};

// The core's calculation run, as the commands take it.
void RunOnCore(std::string_view length, std::string_view width, std::string_view height,
               const layout::ResultSink& write);

}  // namespace lagoral::ui
