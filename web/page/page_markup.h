#pragma once
// The page's markup: the whole window as elements whose ids are its
// controls' names, in reading order (the panels with boxes first, each
// panel's heading, then one row per box in Tab order: words, figure, unit),
// so that one document serves both the window at its places (lagoral.css,
// layout.css) and the column read on a phone (reading.css).

#include <map>
#include <string>
#include <string_view>

#include "lagoral/layout/control_row.h"
#include "lagoral/layout/reading_order.h"
#include "lagoral/layout/screen_reader_texts.h"
#include "lagoral/result_table.h"

namespace lagoral::web {

class PageMarkup {
public:
  explicit PageMarkup(std::map<std::string_view, layout::ScreenReaderText> texts)
      : texts_(std::move(texts)) {}

  // index.html with the script; floor.html, the same without it (the
  // start-up bench's floor).
  std::string page(bool withScript) const;

private:
  const layout::ScreenReaderText* spoken(std::string_view name) const;
  std::string spokenAttributes(std::string_view name) const;

  void form(std::string& out) const;
  void panel(std::string& out, const layout::ReadingPanel& reading) const;
  void row(std::string& out, const layout::ReadingRow& row) const;
  void glassTable(std::string& out) const;
  void howItIsComputed(std::string& out, const ResultRow& result) const;
  static void share(std::string& out);
  static void outsideTheWindow(std::string& out);
  void control(std::string& out, const layout::ControlRow& row, std::string_view classes = {},
               std::string_view role = {}) const;
  void label(std::string& out, const layout::ControlRow& row, std::string_view classes,
             std::string_view role, const std::string& words) const;
  static void errorBox(std::string& out);

  std::map<std::string_view, layout::ScreenReaderText> texts_;
};

}  // namespace lagoral::web
