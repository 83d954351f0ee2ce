#include "lagoral/result_table.h"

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
}  // namespace

const std::array<ResultDescription, kResultCount> kResults = {{
    {"edtresul1", "", kDimensions, "Volume", "", "litros"},
    {"edtresul2", "", kDimensions, "Superfície", "", "cm ²"},
    {"edtresul3", "", kFish, "Pela regra do 1 cm para cada 1 litro (peixes pequenos e médio)", "",
     "cm de Peixes"},
    {"edtresul4", "", kFish, "Pela regra da superfície d'água (peixes pequenos e médios)", "",
     "cm de Peixes"},
    {"edtresul5", "", kFilter, "Estimativa Mínima :", "", "Litros/Hora"},
    {"edtresul6", "", kFilter, "Estimativa Máxima :", "", "Litros/Hora"},
    {"edtresul7", "", kHeaters, "Regiões Quentes :", "", "watts"},
    {"edtresul8", "", kHeaters, "Regiões Frias :", "", "watts"},
    {"edtresul9", "", kBottom, "Cascalho para 7 cm de fundo", "", "Kg"},
    {"edtresul10", "", kWaterChanges, "", "mínimo", "litros semanais"},
    {"edtresul11", "", kWaterChanges, "", "máximo", "litros semanais"},
    {"edtresul12", "", kLighting, "Fraca", "", "watts"},
    {"edtresul13", "", kLighting, "Média", "", "watts"},
    {"edtresul14", "", kLighting, "Forte", "", "watts"},
    {"edtresul15", "", kGravels, "", "de laterita", "Kg"},
    {"edtresul16", "", kGravels, "", "de casc. (rio)", "Kg"},
    {"edtresul17", "", kDimensions, "Vol. Real", "", "lit."},
    {"edtresul19", "", kCo2, "", "", "gramas"},
    {"edtresul20", "", kCatfish, "Limpa-fundo", "", ""},
    {"edtresul21", "", kCatfish, "Limpa-vidro", "", ""},
    {"edtresul22", "", kPlants, "", "", "algas"},
    {"edtresul23", "", kTerrarium, "", "", "cm ²"},
    {"edtresul26", "", kTerrarium, "Ou", "comprimento", "cm"},
    {"edtresul27", "", kTerrarium, "Ou", "largura", "cm"},
    {"edtresul25", kTurtles, kHeaters, "Aproximadamente :", "", "watts"},
    {"edtresul24", kTurtles, kTurtleStocking, "bebês", "", ""},
    {"edtresul29", kTurtles, kTurtleStocking, "crianças", "", ""},
    {"edtresul28", kTurtles, kTurtleStocking, "adultas", "", ""},
}};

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
