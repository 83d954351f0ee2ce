#include "lagoral/layout/screen_reader_texts.h"

#include <algorithm>
#include <map>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/glass_table.h"
#include "lagoral/layout/result_words.h"
#include "lagoral/layout/spoken_words.h"
#include "lagoral/layout/tab_chain.h"

namespace lagoral::layout {
namespace {

struct FixedText {
  std::string_view control;
  std::string_view name;  // "": the first label it speaks for, spelled out (SpokenWords)
  std::string_view description;
  // The labels whose every word the control's name, description and group's
  // name say between them, by name: "Label30 Label124". The tests check it.
  std::string_view speaksFor;
};

// The controls whose words are not on the window as they are to be spoken:
// the dimension boxes by their row and unit in whole words, every panel by
// what it holds (the labels are spelled out from their own text, the result
// boxes named with the rest of each result's words, result_words.h).
// Names are distinct within their kind.
constexpr FixedText kFixedTexts[] = {
    // The three dimensions.
    {"edt1", "Comprimento do aquário, centímetros",
     "Digite o comprimento interno do aquário em centímetros.", "Label2 Label5"},
    {"edt2", "Largura do aquário, centímetros",
     "Digite a largura interna do aquário em centímetros.", "Label3 Label6"},
    {"edt3", "Altura do aquário, centímetros", "Digite a altura interna do aquário em centímetros.",
     "Label4 Label7"},
    // The panels, by their heading where it says what they hold; the notes
    // whole in their description.
    {"Panel1", "Dimensões, volume e superfície do aquário", "", ""},
    {"Panel2", "", "", "Label12"},
    {"Panel3", "", "O comprimento e a altura do aquário são dados em centímetros.",
     "Label43 Label87 Label88"},
    {"Panel4", "", "", "Label17"},
    {"Panel5", "Aquecedores do aquário", "", "Label22"},
    {"Panel6", "", "", "Label27"},
    {"Panel7", "", "Para aquários com menos de 60 centímetros de altura.",
     "Label30 Label124 Label125 Label126"},
    {"Panel8", "", "", "Label37"},
    {"Panel9", "", "", "Label40"},
    {"Panel10", "", "", "Label89"},
    {"Panel11", "", "", "Label94"},
    {"Panel12", "Nota sobre as informações",
     "As informações aqui apresentadas refletem uma média geral, existindo então exceções.",
     "Label96 Label97"},
    {"Panel13", "Sobre as tartarugas", "", "Label98"},
    {"Panel14", "", "", "Label99"},
    {"Panel15", "", "", "Label111"},
    {"Panel16", "Aquecedor para tartarugas", "", "Label112"},
    {"Panel17", "Estimativa para povoamento de tartarugas", "", "Label117"},
    {"Panel18", "", "", "Label119"},
    {"Panel19", "Nota sobre as lâmpadas",
     "As lâmpadas devem ficar no mínimo a 20 centímetros do terrário.", "Label122 Label123"},
    // The pictures, by what they show.
    {"Image1", "Plantas de aquário", "Faixa de plantas aquáticas verdes sob a superfície da água",
     ""},
    {"Image2", "Cabeça de tartaruga", "Tartaruga de água doce de pele verde com listras amarelas",
     ""},
};

// The first stop (Form1FirstStop), which holds the focus as the window
// opens, is a button hidden under a panel that does nothing: it tells where
// typing starts.
constexpr std::string_view kFirstStopName = "Pressione Tab para digitar o comprimento do aquário";
constexpr std::string_view kFirstStopDescription =
    "Digite o comprimento, a largura e a altura do aquário em centímetros, passando de uma "
    "caixa à outra com Tab, e pressione Calcular.";

// Every label a text speaks for is a label of the table, and a blank name
// has one to come from. (By name: a sanitizer build cannot compare pointers
// while compiling.)
constexpr bool IsLabel(std::string_view name) {
  for (const ControlRow& row : kForm1Controls)
    if (row.name == name) return row.kind == ControlKind::Label;
  return false;
}
constexpr bool EveryTextSpeaksForLabels() {
  for (const FixedText& text : kFixedTexts) {
    if (text.name.empty() && text.speaksFor.empty()) return false;
    std::string_view rest = text.speaksFor;
    while (!rest.empty()) {
      const std::size_t end = rest.find(' ');
      if (!IsLabel(rest.substr(0, end))) return false;
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
  return true;
}
static_assert(EveryTextSpeaksForLabels(), "a screen reader's text speaks for no label");

std::vector<std::string_view> LabelNames(std::string_view list) {
  std::vector<std::string_view> names;
  while (!list.empty()) {
    const std::size_t end = list.find(' ');
    names.push_back(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  }
  return names;
}

void AppendFixedTexts(std::vector<ScreenReaderText>& texts) {
  texts.push_back(
      {Form1FirstStop().name, std::string(kFirstStopName), std::string(kFirstStopDescription), {}});
  for (const FixedText& fixed : kFixedTexts) {
    const std::vector<std::string_view> labels = LabelNames(fixed.speaksFor);
    std::string name = fixed.name.empty() ? SpokenWords(FindControl(labels.front())->text)
                                          : std::string(fixed.name);
    texts.push_back({fixed.control, std::move(name), std::string(fixed.description), labels});
  }
}

// A box speaks for its row (its group, where it has none) and its unit; a
// description written out says the group's heading too, in its own words.
void AppendResultBoxes(std::vector<ScreenReaderText>& texts) {
  for (const ResultWords& result : Form1ResultWords()) {
    std::vector<std::string_view> labels{result.row.empty() ? result.group : result.row};
    if (!result.unit.empty()) labels.push_back(result.unit);
    if (!result.row.empty() && !result.spokenDescription.empty()) labels.push_back(result.group);
    texts.push_back(
        {result.box, SpokenName(result), std::string(result.spokenDescription), labels});
  }
}

// "Comprimento 50 centímetros, Altura 30 centímetros: 6 milímetros", in the
// units the table's notes give (Label88, Label43).
void AppendGlassTableCells(std::vector<ScreenReaderText>& texts) {
  const GlassTable& table = kGlassTable;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      std::string name = GlassTableCellWords(table.columns[c].heading) + ", " +
                         GlassTableCellWords(table.rows[r].heading) + ": " +
                         GlassTableCellWords(table.cells[r][c]);
      texts.push_back({table.cells[r][c],
                       std::move(name),
                       "",
                       {table.lengthAxis, table.heightAxis, table.cells[r][c]}});
    }
  }
}

// Every other label whose words are not said as shown, spelled out.
void AppendLabelsSpelledOut(std::vector<ScreenReaderText>& texts) {
  for (const ControlRow& row : kForm1Controls) {
    if (row.kind != ControlKind::Label) continue;
    const auto named = [&](const ScreenReaderText& text) { return text.control == row.name; };
    if (std::any_of(texts.begin(), texts.end(), named)) continue;
    std::string spoken = SpokenWords(row.text);
    if (spoken != LabelWords(row.text))
      texts.push_back({row.name, std::move(spoken), "", {row.name}});
  }
}

// The letters of a UTF-8 text in lower case, A to Z and the accented
// capitals of Latin-1 (À to Þ).
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const auto byte = static_cast<unsigned char>(lower[i]);
    if (byte >= 'A' && byte <= 'Z') {
      lower[i] = static_cast<char>(byte + ('a' - 'A'));
    } else if (byte == 0xC3 && i + 1 < lower.size()) {
      const auto next = static_cast<unsigned char>(lower[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97)
        lower[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return lower;
}

void LeaveOutRepeatedGroupNames(std::vector<ScreenReaderText>& texts) {
  std::map<std::string_view, std::string> groupNames;
  for (const ScreenReaderText& text : texts)
    if (FindControl(text.control)->kind == ControlKind::Panel) groupNames[text.control] = text.name;
  for (ScreenReaderText& text : texts) {
    const auto group = groupNames.find(FindControl(text.control)->parent);
    if (group != groupNames.end() && RepeatsGroupName(text.description, group->second))
      text.description.clear();
  }
}

}  // namespace

bool RepeatsGroupName(std::string_view description, std::string_view groupName) {
  return !description.empty() && LowerCase(description) == LowerCase(groupName);
}

std::string GlassTableCellWords(std::string_view label) {
  const GlassTable& table = kGlassTable;
  const auto heading = [](std::string_view axis, int cm) {
    return std::string(FindControl(axis)->text) + ' ' + std::to_string(cm) + ' ' +
           SpokenWords("cm");
  };
  for (const GlassTableColumn& column : table.columns)
    if (column.heading == label) return heading(table.lengthAxis, column.lengthCm);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    if (table.rows[r].heading == label) return heading(table.heightAxis, table.rows[r].heightCm);
    for (std::size_t c = 0; c < table.columns.size(); ++c)
      if (table.cells[r][c] == label)
        return std::to_string(table.thicknessMm[r][c]) + ' ' + SpokenWords("mm");
  }
  return "";
}

std::vector<ScreenReaderText> Form1ScreenReaderTexts() {
  std::vector<ScreenReaderText> texts;
  AppendFixedTexts(texts);
  AppendResultBoxes(texts);
  AppendGlassTableCells(texts);
  AppendLabelsSpelledOut(texts);
  LeaveOutRepeatedGroupNames(texts);
  return texts;
}

}  // namespace lagoral::layout
