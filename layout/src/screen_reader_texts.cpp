#include "lagoral/layout/screen_reader_texts.h"

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/glass_table.h"
#include "lagoral/layout/result_words.h"

namespace lagoral::layout {
namespace {

struct FixedText {
  std::string_view control, name, description;
};

// The controls whose words on the window are not fit to be spoken as written:
// the dimension boxes by their row and unit in whole words, every panel by
// what it holds, the labels with abbreviations and symbols spelled out (the
// result boxes' words are with the rest of each result's, result_words.h).
// Names are distinct within their kind.
constexpr FixedText kFixedTexts[] = {
    // The first stop is a button hidden under a panel that does nothing: it
    // tells where typing starts.
    {"Button1", "Pressione Tab para digitar o comprimento do aquário",
     "Digite o comprimento, a largura e a altura do aquário em centímetros, passando de uma "
     "caixa à outra com Tab, e pressione Calcular."},
    // The three dimensions.
    {"edt1", "Comprimento do aquário, centímetros",
     "Digite o comprimento interno do aquário em centímetros."},
    {"edt2", "Largura do aquário, centímetros",
     "Digite a largura interna do aquário em centímetros."},
    {"edt3", "Altura do aquário, centímetros",
     "Digite a altura interna do aquário em centímetros."},
    // The panels, by what they hold; the notes whole in their description.
    {"Panel1", "Dimensões, volume e superfície do aquário", ""},
    {"Panel2", "Estimativa para povoamento de peixes", ""},
    {"Panel3", "Espessura do vidro em milímetros",
     "Por comprimento e altura do aquário, em centímetros"},
    {"Panel4", "Capacidade do filtro", ""},
    {"Panel5", "Aquecedores do aquário", ""},
    {"Panel6", "Preenchimento do fundo", ""},
    {"Panel7", "Iluminação fluorescente para plantas naturais",
     "Para aquários com menos de 60 centímetros de altura."},
    {"Panel8", "Sugestão de trocas parciais de água", ""},
    {"Panel9", "Número máximo de cascudos", ""},
    {"Panel10", "Tipos de cascalho em quilogramas", ""},
    {"Panel11", "Quantidade de gás carbônico para aquários com algas", ""},
    {"Panel12", "Nota sobre as informações",
     "As informações aqui apresentadas refletem uma média geral, existindo então exceções."},
    {"Panel13", "Sobre as tartarugas", ""},
    {"Panel14", "Número máximo de algas", ""},
    {"Panel15", "Medidas para tartarugas", ""},
    {"Panel16", "Aquecedor para tartarugas", ""},
    {"Panel17", "Estimativa para povoamento de tartarugas", ""},
    {"Panel18", "Tamanho do terrário", ""},
    {"Panel19", "Nota sobre as lâmpadas",
     "As lâmpadas devem ficar no mínimo a 20 centímetros do terrário."},
    // Labels whose abbreviations or symbols would be read as written.
    {"Label5", "centímetros", ""},
    {"Label6", "centímetros", ""},
    {"Label7", "centímetros", ""},
    {"Label11", "centímetros quadrados", ""},
    {"Label92", "Volume real", ""},
    {"Label93", "litros", ""},
    {"Label13", "Pela regra do 1 centímetro para cada 1 litro, peixes pequenos e médios", ""},
    {"Label14", "Pela regra da superfície da água, peixes pequenos e médios", ""},
    {"Label15", "centímetros de peixes", ""},
    {"Label16", "centímetros de peixes", ""},
    {"Label20", "litros por hora", ""},
    {"Label21", "litros por hora", ""},
    {"Label43", "Espessura do vidro em milímetros", ""},
    {"Label88", "em centímetros.", ""},
    {"Label28", "Cascalho para 7 centímetros de fundo", ""},
    {"Label29", "quilogramas", ""},
    {"Label126", "60 centímetros de altura.", ""},
    {"Label89", "Tipos de cascalho em quilogramas", ""},
    {"Label91", "de cascalho de rio", ""},
    {"Label94", "Quantidade de gás carbônico para aquários com algas", ""},
    {"Label107", "média 3 centímetros", ""},
    {"Label116", "Número de tartarugas de cada tipo.", ""},
    {"Label120", "centímetros quadrados", ""},
    {"Label121", "Um terço do espaço", ""},
    {"Label130", "centímetros", ""},
    {"Label123", "mínimo 20 centímetros do terrário.", ""},
    // The pictures, by what they show.
    {"Image1", "Plantas de aquário", "Faixa de plantas aquáticas verdes sob a superfície da água"},
    {"Image2", "Cabeça de tartaruga", "Tartaruga de água doce de pele verde com listras amarelas"},
};

// "Comprimento 50 centímetros, Altura 30 centímetros: 6 milímetros".
void AppendGlassTableCells(std::vector<ScreenReaderText>& texts) {
  const GlassTable& table = kGlassTable;
  const std::string_view lengthWord = FindControl(table.lengthAxis)->text;
  const std::string_view heightWord = FindControl(table.heightAxis)->text;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      std::string name(lengthWord);
      name += ' ' + std::to_string(table.columns[c].lengthCm) + " centímetros, ";
      name += heightWord;
      name += ' ' + std::to_string(table.rows[r].heightCm) + " centímetros: ";
      name += std::to_string(table.thicknessMm[r][c]) + " milímetros";
      texts.push_back({table.cells[r][c], std::move(name), ""});
    }
  }
}

}  // namespace

std::vector<ScreenReaderText> Form1ScreenReaderTexts() {
  std::vector<ScreenReaderText> texts;
  for (const FixedText& fixed : kFixedTexts)
    texts.push_back({fixed.control, std::string(fixed.name), std::string(fixed.description)});
  for (const ResultWords& result : Form1ResultWords())
    texts.push_back(
        {result.box, std::string(result.spokenName), std::string(result.spokenDescription)});
  AppendGlassTableCells(texts);
  return texts;
}

}  // namespace lagoral::layout
