#include "lagoral/result_table.h"

#include "lagoral/arithmetic.h"
#include "lagoral/reciprocals.h"

namespace lagoral {

namespace {
constexpr std::string_view kDimensions = "Digite as dimensões do seu Aquário :";
constexpr std::string_view kFish = "Estimativa para povoamento de Peixes : ";
constexpr std::string_view kFilter = "Capacidade do Filtro :";
constexpr std::string_view kHeaters = "Aquecedores :";
constexpr std::string_view kBottom = "Preenchimento do Fundo :";
constexpr std::string_view kWaterChanges = "Sugestão de trocas parciais de água :";
constexpr std::string_view kLighting = "Iluminação Fluorescente para Plantas Naturais :";
constexpr std::string_view kGravels = "Tipos de cascalhos (Kg) :";
constexpr std::string_view kCo2 = "Quantidade de CO2 para aquários com algas :";
constexpr std::string_view kCatfish = "Número máximo de cascudos : ";
constexpr std::string_view kPlants = "Número máximo de algas :";
constexpr std::string_view kTerrarium = "Tamanho do terrário :";
constexpr std::string_view kTurtleStocking = "Estimativa para povoamento :";
constexpr std::string_view kTurtles = "Medidas para Tartarugas :";

using namespace reciprocal;

// The whole factors of the formulas, exact.
constexpr Extended k2 = WholeExtended(2), k5 = WholeExtended(5), k10 = WholeExtended(10),
                   k15 = WholeExtended(15), k20 = WholeExtended(20), k30 = WholeExtended(30),
                   k60 = WholeExtended(60), k85 = WholeExtended(85), k90 = WholeExtended(90);

// The side of a rectangle of a third of the surface shaped like the bottom:
// √(((L × W) × r3) × q), q the quotient of the two sides, which comes first,
// before any other step of the row.
Extended TerrariumSide(Extended dividend, Extended divisor, const TankFigures& t) {
  const Extended q = Div(dividend, divisor);
  const Extended p = Mul(t.A, r3);
  return Sqrt(Mul(p, q));
}

}  // namespace

TankFigures FiguresOf(Extended L, Extended W, Extended H) {
  const Extended A = Mul(L, W);
  return {L, W, H, A, Mul(Mul(A, H), r1000)};
}

// clang-format off
const std::array<ResultDescription, kResultCount> kResults = {{
    {"edtresul1",  [](const TankFigures& t) { return t.V; },
     "", kDimensions, "Volume", "", "litros"},
    {"edtresul2",  [](const TankFigures& t) { return t.A; },
     "", kDimensions, "Superfície", "", "cm ²"},
    {"edtresul3",  [](const TankFigures& t) { return t.V; },
     "", kFish, "Pela regra do 1 cm para cada 1 litro (peixes pequenos e médio)", "", "cm de Peixes"},
    {"edtresul4",  [](const TankFigures& t) { return Mul(t.A, r30); },
     "", kFish, "Pela regra da superfície d'água (peixes pequenos e médios)", "", "cm de Peixes"},
    {"edtresul5",  [](const TankFigures& t) { return Mul(t.V, k5); },
     "", kFilter, "Estimativa Mínima :", "", "Litros/Hora"},
    {"edtresul6",  [](const TankFigures& t) { return Mul(Mul(t.V, k5), k2); },
     "", kFilter, "Estimativa Máxima :", "", "Litros/Hora"},
    {"edtresul7",  [](const TankFigures& t) { return Mul(Mul(t.V, k5), r10); },
     "", kHeaters, "Regiões Quentes :", "", "watts"},
    {"edtresul8",  [](const TankFigures& t) { return t.V; },
     "", kHeaters, "Regiões Frias :", "", "watts"},
    {"edtresul9",  [](const TankFigures& t) { return Mul(Mul(t.V, k30), r100); },
     "", kBottom, "Cascalho para 7 cm de fundo", "", "Kg"},
    {"edtresul10", [](const TankFigures& t) { return Mul(Mul(t.V, k10), r100); },
     "", kWaterChanges, "", "mínimo", "litros semanais"},
    {"edtresul11", [](const TankFigures& t) { return Mul(Mul(t.V, k30), r100); },
     "", kWaterChanges, "", "máximo", "litros semanais"},
    {"edtresul12", [](const TankFigures& t) { return Mul(Mul(t.V, k30), r100); },
     "", kLighting, "Fraca", "", "watts"},
    {"edtresul13", [](const TankFigures& t) { return Mul(Mul(t.V, k60), r100); },
     "", kLighting, "Média", "", "watts"},
    {"edtresul14", [](const TankFigures& t) { return Mul(Mul(t.V, k90), r100); },
     "", kLighting, "Forte", "", "watts"},
    {"edtresul15", [](const TankFigures& t) { return Mul(Mul(t.V, k20), r100); },
     "", kGravels, "", "de laterita", "Kg"},
    {"edtresul16", [](const TankFigures& t) { return Mul(Mul(t.V, k10), r100); },
     "", kGravels, "", "de casc. (rio)", "Kg"},
    {"edtresul17", [](const TankFigures& t) { return Mul(Mul(t.V, k85), r100); },
     "", kDimensions, "Vol. Real", "", "lit."},
    {"edtresul19", [](const TankFigures& t) { return Mul(Mul(t.V, k15), r1000); },
     "", kCo2, "", "", "gramas"},
    {"edtresul20", [](const TankFigures& t) { return Mul(Mul(t.V, k2), r100); },
     "", kCatfish, "Limpa-fundo", "", ""},
    {"edtresul21", [](const TankFigures& t) { return Mul(Mul(t.V, k10), r100); },
     "", kCatfish, "Limpa-vidro", "", ""},
    {"edtresul22", [](const TankFigures& t) { return Mul(t.A, r50); },
     "", kPlants, "", "", "algas"},
    {"edtresul23", [](const TankFigures& t) { return Mul(t.A, r3); },
     "", kTerrarium, "", "", "cm ²"},
    {"edtresul26", [](const TankFigures& t) { return TerrariumSide(t.L, t.W, t); },
     "", kTerrarium, "Ou", "comprimento", "cm"},
    {"edtresul27", [](const TankFigures& t) { return TerrariumSide(t.W, t.L, t); },
     "", kTerrarium, "Ou", "largura", "cm"},
    {"edtresul25", [](const TankFigures& t) { return t.V; },
     kTurtles, kHeaters, "Aproximadamente :", "", "watts"},
    {"edtresul24", [](const TankFigures& t) { return Mul(t.A, r800); },
     kTurtles, kTurtleStocking, "bebês", "", ""},
    {"edtresul29", [](const TankFigures& t) { return Mul(t.A, r1800); },
     kTurtles, kTurtleStocking, "crianças", "", ""},
    {"edtresul28", [](const TankFigures& t) { return Mul(t.A, r4500); },
     kTurtles, kTurtleStocking, "adultas", "", ""},
}};
// clang-format on

const ResultDescription* FindResult(std::string_view name) {
  for (const auto& result : kResults)
    if (result.name == name) return &result;
  return nullptr;
}

std::string_view PlainWords(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.remove_suffix(1);
  return text;
}

}  // namespace lagoral
