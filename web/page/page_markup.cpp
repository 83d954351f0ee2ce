#include "page_markup.h"

#include <algorithm>
#include <set>
#include <vector>

#include "error_hints.h"
#include "html_text.h"
#include "lagoral/layout/error_box.h"
#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/form1_properties.h"
#include "lagoral/layout/glass_table.h"
#include "lagoral/layout/plain_text_table.h"
#include "lagoral/layout/result_boxes.h"
#include "lagoral/layout/result_words.h"
#include "lagoral/layout/screen_reader_notices.h"
#include "lagoral/layout/stored_dimensions.h"
#include "lagoral/layout/tab_chain.h"
#include "lagoral/result_table.h"
#include "page_identity.h"
#include "reading_media.h"

namespace lagoral::web {
namespace {

using layout::ControlKind;
using layout::ControlRow;
using layout::FindControl;
using layout::kForm1;
using layout::kForm1Controls;

std::string Joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view name : names) out += (out.empty() ? "" : " ") + std::string(name);
  return out;
}

template <typename Rows>
std::vector<std::string_view> Names(const Rows& rows) {
  std::vector<std::string_view> names;
  for (const ControlRow* row : rows) names.push_back(row->name);
  return names;
}

// Where Tab goes round the window's chain, by the stop it leaves: the page's
// own Tab would go on into the browser.
std::string TabWrapAttributes(std::string_view name) {
  static const std::vector<const ControlRow*> chain =
      layout::TabChain(layout::kForm1Controls, kForm1.name);
  std::string out;
  for (const layout::TabWrap& wrap : layout::TabWraps(chain))
    if (wrap.from && wrap.from->name == name)
      out += std::string(wrap.backwards ? " data-tab-previous=\"" : " data-tab-next=\"") +
             std::string(wrap.to->name) + "\"";
  return out;
}

std::string_view CommandName(layout::Command command) {
  switch (command) {
    case layout::Command::None: return "";
    case layout::Command::Calcular: return "Calcular";
    case layout::Command::Limpar: return "Limpar";
  }
  return "";
}

std::string Simplified(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// What the phone keyboard's Enter says in a dimension box: the next box, and
// in the last one "Calcular" (the reading layout's script does that).
std::string EnterKeyHint(std::string_view name) {
  const auto reads = layout::BoxesCalcularReads();
  for (std::size_t i = 0; i < reads.size(); ++i)
    if (reads[i]->name == name)
      return i + 1 < reads.size() ? " enterkeyhint=\"next\"" : " enterkeyhint=\"go\"";
  return {};
}

// A label of the glass table's own structure: its heights' axis, a heading
// or a thickness.
bool InGlassTable(std::string_view name) {
  return name == layout::kGlassTable.heightAxis || !layout::GlassTableCellWords(name).empty();
}

// A label's text as markup. Where it closes on " :" (the window's headings,
// "Estimativa Mínima :"), the colon and the word before it are one piece
// where the page is read (reading.css's .nb), so that a narrow screen never
// shows a colon alone on a line; the window's labels break as they did.
std::string LabelText(std::string_view text) {
  constexpr std::string_view kClosing = " :";
  if (text.size() <= kClosing.size() || !text.ends_with(kClosing)) return Escaped(text);
  const std::size_t blank = text.find_last_of(' ', text.size() - kClosing.size() - 1);
  const std::size_t word = blank == std::string_view::npos ? 0 : blank + 1;
  return Escaped(text.substr(0, word)) + "<span class=\"nb\">" + Escaped(text.substr(word)) +
         "</span>";
}

}  // namespace

const layout::ScreenReaderText* PageMarkup::spoken(std::string_view name) const {
  const auto found = texts_.find(name);
  return found == texts_.end() ? nullptr : &found->second;
}

// aria-label and aria-description for a windowed control or picture.
std::string PageMarkup::spokenAttributes(std::string_view name) const {
  const layout::ScreenReaderText* text = spoken(name);
  if (!text) return {};
  std::string out = " aria-label=\"" + Escaped(text->name) + "\"";
  if (!text->description.empty()) out += " aria-description=\"" + Escaped(text->description) + "\"";
  return out;
}

std::string PageMarkup::page(bool withScript) const {
  std::string out;
  out += "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n";
  // No inline script or style; WebAssembly needs its own permission.
  out += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + std::string(kPagePolicy) +
         "\">\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += "<meta name=\"description\" content=\"" + Escaped(kPageDescription) + "\">\n";
  out += "<meta name=\"color-scheme\" content=\"only light\">\n";
  out += "<meta name=\"theme-color\" content=\"" + ThemeColour() + "\">\n";
  out += "<title>" + Escaped(kForm1.caption) + "</title>\n";
  out +=
      "<link rel=\"preload\" href=\"window-font.woff\" as=\"font\" type=\"font/woff\" "
      "crossorigin>\n";
  out += "<link rel=\"stylesheet\" href=\"lagoral.css\">\n";
  out += "<link rel=\"stylesheet\" href=\"layout.css\">\n";
  // The plan on paper is the reading layout too, on one page.
  out += "<link rel=\"stylesheet\" href=\"reading.css\" media=\"print, " + ReadingMedia() + "\">\n";
  out += "<link rel=\"stylesheet\" href=\"print.css\" media=\"print\">\n";
  out += "<link rel=\"icon\" href=\"lagoral-icon-32.png\" sizes=\"32x32\">\n";
  out += "<link rel=\"apple-touch-icon\" href=\"lagoral-icon-192.png\">\n";
  if (withScript) {
    // Every module the script imports, and the core, are fetched beside the
    // script rather than once it is read: the page is ready a round trip
    // sooner.
    out +=
        "<link rel=\"manifest\" href=\"lagoral.webmanifest\">\n"
        "<script type=\"module\" src=\"lagoral.mjs\"></script>\n"
        "<link rel=\"modulepreload\" href=\"lagoral_core.mjs\">\n"
        "<link rel=\"modulepreload\" href=\"how_computed.mjs\">\n"
        "<link rel=\"modulepreload\" href=\"outside_window.mjs\">\n"
        "<link rel=\"modulepreload\" href=\"share.mjs\">\n"
        "<link rel=\"modulepreload\" href=\"tank_address.mjs\">\n"
        "<link rel=\"modulepreload\" href=\"lagoral_core_module.mjs\">\n"
        "<link rel=\"preload\" href=\"lagoral_core_module.wasm\" as=\"fetch\" "
        "type=\"application/wasm\" crossorigin>\n";
  }
  out += "</head>\n<body>\n";
  outsideTheWindow(out);
  form(out);
  errorBox(out);
  out += "</body>\n</html>\n";
  return out;
}

// The window, named as its taskbar entry is; its long caption describes it.
// Its own children first (the hidden first stop), then its panels in
// reading order.
void PageMarkup::form(std::string& out) const {
  const ControlRow& focused = layout::BoxLimparFocuses();
  out += "<main id=\"" + std::string(kForm1.name) + "\" aria-label=\"" +
         Escaped(kApplicationTitle) + "\" aria-description=\"" +
         Escaped(Simplified(kForm1.caption)) + "\" data-inputs=\"" +
         Joined(Names(layout::BoxesCalcularReads())) + "\" data-limpar=\"" +
         Joined(Names(layout::BoxesLimparEmpties())) + "\" data-limpar-focus=\"" +
         std::string(focused.name) + "\" data-focus-needs=\"" +
         Joined(Names(layout::FocusNeeds(focused))) + "\" data-cannot-focus=\"" +
         Escaped(layout::kCannotFocusMessage) + "\">\n";
  std::vector<const ControlRow*> own;
  for (const ControlRow& row : kForm1Controls)
    if (row.parent == kForm1.name && row.kind != ControlKind::Panel) own.push_back(&row);
  std::stable_sort(own.begin(), own.end(), [](const ControlRow* a, const ControlRow* b) {
    return a->tabOrder < b->tabOrder;
  });
  for (const ControlRow* row : own) control(out, *row);
  const layout::ReadingOrder order = layout::Form1ReadingOrder();
  for (const layout::ReadingPanel& reading : order.panels) panel(out, reading);
  // Standing at its place in its panel on the window (layout.css).
  for (const ControlRow* picture : order.pictures) control(out, *picture);
  // Why a dimension in the steps is not quite as typed: one note, which the
  // script puts under the steps of a row opened that shows one.
  out += "<p id=\"NotaContas\" class=\"nota\" hidden>" + Escaped(layout::kStoredDimensionsNote) +
         "</p>\n";
  // What screen readers are told after each command, as the windows tell it.
  const layout::FigureNotice calculated = layout::CalculatedNotice();
  out += "<div id=\"ScreenReaderNotice\" class=\"sr\" role=\"status\" data-calculated-box=\"" +
         std::string(calculated.box) + "\" data-calculated-before=\"" + Escaped(calculated.before) +
         "\" data-calculated-after=\"" + Escaped(calculated.after) + "\" data-cleared=\"" +
         Escaped(layout::kClearedNotice) + "\" data-stopped=\"" + Escaped(layout::kStoppedNotice) +
         "\"></div>\n";
  out += "</main>\n";
}

void PageMarkup::panel(std::string& out, const layout::ReadingPanel& reading) const {
  const ControlRow& p = *reading.panel;
  out += " <div id=\"" + std::string(p.name) + "\" class=\"c p\" role=\"group\"" +
         spokenAttributes(p.name) + ">\n";
  if (reading.heading) control(out, *reading.heading, " h");
  // "Compartilhar" beside the commands, after the last of them.
  const layout::ReadingRow* lastCommand = nullptr;
  for (const layout::ReadingRow& r : reading.rows)
    if (r.control->command != layout::Command::None) lastCommand = &r;
  for (const layout::ReadingRow& r : reading.rows) {
    row(out, r);
    if (&r == lastCommand) share(out);
  }
  const bool glass = p.name == layout::kGlassTable.panel;
  std::vector<const ControlRow*> notes;
  for (const ControlRow* note : reading.notes) {
    if (glass && note->name == layout::kGlassTable.lengthAxis) {
      control(out, *note, " ax");
    } else if (!(glass && InGlassTable(note->name))) {
      notes.push_back(note);
    }
  }
  if (glass) glassTable(out);
  if (!notes.empty()) {
    // A note's lines make one paragraph; its pictures follow it.
    out += "  <div class=\"n\">\n";
    for (const ControlRow* note : notes) control(out, *note);
    out += "  </div>\n";
  }
  for (const ControlRow* label : reading.saidByTheRows) control(out, *label, " x");
  out += " </div>\n";
}

// A box with its words and unit, or a button. Words no label shows are for
// the eye only: the box's own name already says them.
void PageMarkup::row(std::string& out, const layout::ReadingRow& r) const {
  if (r.control->kind != ControlKind::Edit) {
    control(out, *r.control);
    return;
  }
  const bool result = layout::FindResultWords(r.control->name) != nullptr;
  out += result ? "  <div class=\"r\">\n" : "  <div class=\"r in\">\n";
  if (r.words) control(out, *r.words, " w");
  if (!r.wordsText.empty())
    out += "   <span class=\"rd w\" aria-hidden=\"true\">" + Escaped(r.wordsText) + "</span>\n";
  // The figure and its unit keep together where a row breaks.
  out += "   <span class=\"fu\">\n";
  control(out, *r.control);
  if (r.unit) control(out, *r.unit, " u");
  if (!r.unitText.empty())
    out += "   <span class=\"rd u\" aria-hidden=\"true\">" + Escaped(r.unitText) + "</span>\n";
  out += "   </span>\n";
  if (const ResultRow* result = FindResult(r.control->name)) howItIsComputed(out, *result);
  out += "  </div>\n";
}

// How the figure is computed: its rule and formula, and the steps with the
// tank's numbers, which the script writes once the row is opened.
void PageMarkup::howItIsComputed(std::string& out, const ResultRow& rule) const {
  const layout::ResultWords* words = layout::FindResultWords(rule.name);
  const layout::ExplanationWords& say = layout::kExplanationWords;
  out += "   <details class=\"hw\" data-result=\"" + std::string(rule.name) + "\">";
  // The row is the summary's target and its mark: its words are for
  // screen readers.
  out += "<summary><span class=\"sr\">Como calculamos";
  if (words) out += ": " + Escaped(layout::SpokenName(*words));
  out += "</span></summary>";
  out += "<p>" + Escaped(say.rule) + Escaped(rule.rule) + "</p>";
  out += "<p>" + Escaped(say.formula) + "<span class=\"formula\">" + Escaped(rule.formula) +
         "</span></p>";
  out += "<p class=\"steps\" hidden>" + Escaped(say.steps) + "</p>";
  if (rule.isCount)
    out += "<p class=\"whole\" hidden>" + Escaped(say.whole) + "<span></span>" +
           Escaped(say.wholeAfter) + "</p>";
  out += "</details>\n";
}

// The glass table as a table to screen readers: the heights' column headed
// by its axis, a column per length, each thickness under its headers.
void PageMarkup::glassTable(std::string& out) const {
  const layout::GlassTable& table = layout::kGlassTable;
  out += "  <div class=\"gt\" role=\"table\" aria-label=\"" +
         Escaped(spoken(table.panel) ? spoken(table.panel)->name : "") + "\">\n";
  out += "   <div class=\"gr\" role=\"row\">\n";
  control(out, *FindControl(table.heightAxis), "", "columnheader");
  for (const layout::GlassTableColumn& column : table.columns)
    control(out, *FindControl(column.heading), "", "columnheader");
  out += "   </div>\n";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    out += "   <div class=\"gr\" role=\"row\">\n";
    control(out, *FindControl(table.rows[r].heading), "", "rowheader");
    for (std::string_view cell : table.cells[r]) control(out, *FindControl(cell), "", "cell");
    out += "   </div>\n";
  }
  out += "  </div>\n";
}

void PageMarkup::control(std::string& out, const ControlRow& row, std::string_view classes,
                         std::string_view role) const {
  const std::string id(row.name);
  switch (row.kind) {
    case ControlKind::Panel: break;  // panels are written in reading order by form()
    case ControlKind::Label: {
      const layout::ScreenReaderText* text = spoken(row.name);
      // In the table a heading or a thickness says only its own words; the
      // table's structure tells the rest.
      const std::string words = !role.empty() && row.name != layout::kGlassTable.heightAxis
                                    ? layout::GlassTableCellWords(row.name)
                                : text ? text->name
                                       : std::string(layout::LabelWords(row.text));
      label(out, row, classes, role, words);
      break;
    }
    case ControlKind::Edit:
      out += "   <input id=\"" + id +
             "\" class=\"c e\" type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" "
             "autocapitalize=\"off\" spellcheck=\"false\"" +
             EnterKeyHint(row.name) + spokenAttributes(row.name) + TabWrapAttributes(row.name) +
             ">\n";
      break;
    case ControlKind::Button:
      out += "  <button id=\"" + id + "\" class=\"c btn\" type=\"button\"" +
             spokenAttributes(row.name) + TabWrapAttributes(row.name);
      // The window's first tab stop holds the focus when the window opens.
      if (&row == &layout::Form1FirstStop()) out += " autofocus";
      if (row.command != layout::Command::None)
        out += " data-command=\"" + std::string(CommandName(row.command)) + "\"";
      out += ">" + Escaped(row.text) + "</button>\n";
      break;
    case ControlKind::Image: {
      const layout::ScreenReaderText* text = spoken(row.name);
      out += "   <div id=\"" + id + "\" class=\"c i\"><img src=\"" + std::string(row.picture) +
             ".png\" alt=\"" + (text ? Escaped(text->name) : std::string()) + "\"";
      if (text && !text->description.empty())
        out += " aria-description=\"" + Escaped(text->description) + "\"";
      out += "></div>\n";
      break;
    }
  }
}

// A label shows its text as written; where that is not fit to be spoken,
// screen readers get the words instead.
void PageMarkup::label(std::string& out, const ControlRow& row, std::string_view classes,
                       std::string_view role, const std::string& words) const {
  out += "   <span id=\"" + std::string(row.name) + "\" class=\"c l" +
         (row.fontStyle == layout::FontStyle::Bold ? " b" : "") + std::string(classes) + "\"";
  if (!role.empty()) out += " role=\"" + std::string(role) + "\"";
  out += ">";
  if (words == row.text) {
    out += LabelText(row.text);
  } else {
    out += "<span aria-hidden=\"true\">" + LabelText(row.text) + "</span><span class=\"sr\">" +
           Escaped(words) + "</span>";
  }
  out += "</span>\n";
}

// Sharing the figures, where the page is read (not on the window): the
// figures as text by the system's share sheet, or copied, with a notice.
void PageMarkup::share(std::string& out) {
  out +=
      " <div id=\"Compartilhar\" class=\"share\"><button id=\"btncompartilhar\" class=\"btn\" "
      "type=\"button\" disabled>Compartilhar</button><span id=\"CompartilharAviso\" "
      "role=\"status\"></span></div>\n";
}

// Outside the window's frame, on a desktop: the figures whole with their
// rules (the reading layout, on demand), sharing them and printing them.
// First in the document, a landmark of its own: the window's Tab goes round
// inside the window, so the keyboard comes here from the browser's address
// bar (its first Tab), and screen readers by the landmark.
void PageMarkup::outsideTheWindow(std::string& out) {
  out +=
      "<nav id=\"Barra\" aria-label=\"Medidas inteiras, compartilhar e imprimir\">\n"
      " <button id=\"btnmedidas\" class=\"btn\" type=\"button\" aria-controls=\"Form1\">"
      "<span class=\"najanela\">Ver as medidas inteiras e como calculamos</span>"
      "<span class=\"nalista\">Voltar à janela</span></button>\n"
      " <button id=\"btnbarracompartilhar\" class=\"btn\" type=\"button\" "
      "disabled>Compartilhar</button>\n"
      " <button id=\"btnimprimir\" class=\"btn\" type=\"button\" disabled>Imprimir</button>\n"
      " <span id=\"BarraAviso\" role=\"status\"></span>\n"
      "</nav>\n";
}

// The line under each error's message, by its class.
static std::string HintAttributes() {
  std::string out;
  for (const ErrorHint& hint : kErrorHints)
    out += " data-" + std::string(hint.errorClass) + "=\"" + Escaped(hint.hint) + "\"";
  return out;
}

// The error box: a modal dialog captioned with the application's title, the
// stop icon, the message and OK.
void PageMarkup::errorBox(std::string& out) {
  out +=
      "<dialog id=\"ErrorBox\" class=\"box\" role=\"alertdialog\" "
      "aria-labelledby=\"ErrorBoxCaption\" aria-describedby=\"ErrorBoxText ErrorBoxHint\">\n"
      " <div id=\"ErrorBoxCaption\" class=\"caption\">" +
      Escaped(kApplicationTitle) +
      "</div>\n"
      " <div class=\"message\"><img src=\"stop.svg\" alt=\"\" width=\"32\" height=\"32\">"
      "<div><p id=\"ErrorBoxText\" data-ending=\"" +
      Escaped(layout::kErrorBoxEnding) + "\"></p><p id=\"ErrorBoxHint\" class=\"hint\"" +
      HintAttributes() +
      "></p></div></div>\n"
      " <div class=\"answers\"><button id=\"ErrorBoxOK\" class=\"btn\" type=\"button\" "
      "autofocus>OK</button></div>\n"
      "</dialog>\n";
}

}  // namespace lagoral::web
