/*
 * Ties each result box to the labels that give it words on the window, and to the name and
 * description a screen reader hears. One constant table holds this, and it is checked against the
 * window's controls while compiling, so the lookups below follow label names without testing for
 * null. Callers find a box's row by name, or walk all the rows, then hand the row back to get its
 * unit or its spoken name. Nothing here changes at run time, so pointers and views into the table
 * stay good for the whole run.
 */
#include "lagoral/layout/result_words.h"

#include <array>

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/spoken_words.h"

namespace lagoral::layout {
namespace {

// Shared by the three lighting boxes, edtresul12 to edtresul14: the description is the group's,
// and only their spoken names tell them apart.
constexpr std::string_view kLighting =
    "Iluminação fluorescente para plantas naturais, em aquários com menos de 60 centímetros de "
    "altura";
constexpr std::string_view kTerrariumSides =
    "Ou o tamanho do terrário em lados, comprimento por largura";
constexpr std::string_view kTurtleStocking =
    "Estimativa para povoamento de tartarugas, de cada tipo";

// A blank spoken name is the label's words spelled out (SpokenName); a
// blank description leaves the box to its group's name, which screen
// readers say on entering the group. A name or description written out
// says more than the labels, and holds every word of them, a description
// its group's heading too (the tests check).
// clang-format off
constexpr std::array<ResultWords, 28> kRows{{
    // box           section     group       row         part           unit        unitInHeading
    {"edtresul1",  "",         "Label1",   "Label8",   "",            "Label10",  "", "", ""},
    {"edtresul2",  "",         "Label1",   "Label9",   "",            "Label11",  "", "", ""},
    {"edtresul3",  "",         "Label12",  "Label13",  "",            "Label15",  "",
     "Regra de 1 centímetro por litro, centímetros de peixes",
     "Estimativa para povoamento de peixes pequenos e médios, pela regra do 1 centímetro de "
     "peixe para cada 1 litro"},
    {"edtresul4",  "",         "Label12",  "Label14",  "",            "Label16",  "",
     "Regra da superfície da água, centímetros de peixes",
     "Estimativa para povoamento de peixes pequenos e médios, pela regra da superfície da água"},
    {"edtresul5",  "",         "Label17",  "Label18",  "",            "Label20",  "", "", ""},
    {"edtresul6",  "",         "Label17",  "Label19",  "",            "Label21",  "", "", ""},
    {"edtresul7",  "",         "Label22",  "Label23",  "",            "Label25",  "", "", ""},
    {"edtresul8",  "",         "Label22",  "Label24",  "",            "Label26",  "", "", ""},
    {"edtresul9",  "",         "Label27",  "Label28",  "",            "Label29",  "", "", ""},
    {"edtresul10", "",         "Label37",  "",         "mínimo",      "Label39",  "",
     "Troca parcial mínima, litros semanais", ""},
    {"edtresul11", "",         "Label37",  "",         "máximo",      "Label39",  "",
     "Troca parcial máxima, litros semanais", ""},
    {"edtresul12", "",         "Label30",  "Label31",  "",            "Label34",  "",
     "Iluminação fraca, watts", kLighting},
    {"edtresul13", "",         "Label30",  "Label32",  "",            "Label35",  "",
     "Iluminação média, watts", kLighting},
    {"edtresul14", "",         "Label30",  "Label33",  "",            "Label36",  "",
     "Iluminação forte, watts", kLighting},
    {"edtresul15", "",         "Label89",  "",         "de laterita", "",         "Kg",
     "Laterita, quilogramas", "Tipos de cascalho em quilogramas"},
    {"edtresul16", "",         "Label89",  "",      "de casc. (rio)", "",         "Kg",
     "Cascalho de rio, quilogramas", "Tipos de cascalho em quilogramas"},
    {"edtresul17", "",         "Label1",   "Label92",  "",            "Label93",  "", "", ""},
    {"edtresul19", "",         "Label94",  "",         "",            "Label95",  "",
     "Gás carbônico, gramas", ""},
    {"edtresul20", "",         "Label40",  "Label41",  "",            "",         "",
     "Cascudos limpa-fundo", ""},
    {"edtresul21", "",         "Label40",  "Label42",  "",            "",         "",
     "Cascudos limpa-vidro", ""},
    {"edtresul22", "",         "Label99",  "",         "",            "Label102", "",
     "Número máximo de algas", "As algas devem ser bem distribuídas, sem exagero."},
    {"edtresul23", "Label111", "Label119", "",         "",            "Label120", "",
     "", "Um terço do espaço do aquário"},
    {"edtresul26", "Label111", "Label119", "Label128", "comprimento", "Label130", "",
     "Comprimento do terrário, centímetros", kTerrariumSides},
    {"edtresul27", "Label111", "Label119", "Label128", "largura",     "Label130", "",
     "Largura do terrário, centímetros", kTerrariumSides},
    {"edtresul25", "Label111", "Label112", "Label113", "",            "Label114", "",
     "Aquecedor para tartarugas, watts", "Medidas para tartarugas, aproximadamente"},
    {"edtresul24", "Label111", "Label117", "Label118", "",            "",         "",
     "Tartarugas bebês", kTurtleStocking},
    {"edtresul29", "Label111", "Label117", "Label131", "",            "",         "",
     "Tartarugas crianças", kTurtleStocking},
    {"edtresul28", "Label111", "Label117", "Label115", "",            "",         "",
     "Tartarugas adultas", kTurtleStocking},
}};
// clang-format on

// Every label a row names is a label of the table: a misspelt name fails
// the build, not a screen reader. (By name, without pointers: a sanitizer
// build cannot compare pointers while compiling.)
constexpr bool IsA(std::string_view name, ControlKind kind) {
  // The first control of that name decides; a name found with another kind gives false, just as an
  // unknown one does.
  for (const ControlRow& row : kForm1Controls)
    if (row.name == name) return row.kind == kind;
  return false;
}
// A blank passes, since a row may have no section, row label or unit.
constexpr bool NamesLabels(std::string_view name) {
  return name.empty() || IsA(name, ControlKind::Label);
}
constexpr bool EveryRowNamesLabelsAndAnEditBox() {
  for (const ResultWords& w : kRows) {
    // The group alone is tested for being blank, because NamesLabels would let a blank through and
    // SpokenName falls back on the group where a row has no label.
    if (!IsA(w.box, ControlKind::Edit) || w.group.empty()) return false;
    if (!NamesLabels(w.section) || !NamesLabels(w.group) || !NamesLabels(w.row) ||
        !NamesLabels(w.unit))
      return false;
  }
  return true;
}
static_assert(EveryRowNamesLabelsAndAnEditBox(), "a result's words name no label or no box");

// The words a label shows, or "" for no label.
std::string_view ShownWords(std::string_view label) {
  // The blank is caught before FindControl, whose result is used unchecked: the static_assert
  // above has proved that each label named in kRows exists.
  return label.empty() ? std::string_view{} : LabelWords(FindControl(label)->text);
}

}  // namespace

// ResultBoxes keeps this order, while BoxesLimparEmpties sorts by number: edtresul25 stands before
// edtresul24 here but is emptied after it.
std::span<const ResultWords> Form1ResultWords() { return kRows; }

// Null means that the box shows no result, and callers rely on it: BoxesCalcularReads takes the
// edit boxes without a row here as the three dimensions, so a row added for one of those would
// make it throw.
const ResultWords* FindResultWords(std::string_view name) {
  for (const ResultWords& words : kRows)
    if (words.box == name) return &words;
  return nullptr;
}

// The unit's label wins over the unit in the heading: edtresul1 takes the words of Label10,
// edtresul15 has no such label and gives Kg, and edtresul20 has neither and gives an empty view,
// which callers test before writing a separator.
std::string_view ResultUnit(const ResultWords& words) {
  return words.unit.empty() ? words.unitInHeading : ShownWords(words.unit);
}

std::string SpokenName(const ResultWords& words) {
  // A written name is returned whole, with no unit added, so it must hold the unit itself, as
  // edtresul12's does with watts. The part is not read below either, so a row with a part needs a
  // written name.
  if (!words.spokenName.empty()) return std::string(words.spokenName);
  // With no row label the group's words stand in: edtresul23 is named from Label119, then its unit
  // from Label120.
  std::string name = SpokenWords(FindControl(words.row.empty() ? words.group : words.row)->text);
  if (const std::string_view unit = ResultUnit(words); !unit.empty())
    name.append(", ").append(SpokenWords(unit));
  return name;
}

}  // namespace lagoral::layout
