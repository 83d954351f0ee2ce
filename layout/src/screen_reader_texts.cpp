#include "lagoral/layout/screen_reader_texts.h"

#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/glass_table.h"

namespace lagoral::layout {
namespace {

struct FixedText {
  std::string_view control, name, description;
};

// The controls whose words on the window are not fit to be spoken as written:
// every box by its row and its unit in whole words, every panel by what it
// holds, the labels with abbreviations and symbols spelled out. Names are
// distinct within their kind.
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
    // The 28 results, in the order they are written.
    {"edtresul1", "Volume, litros", "Dimensões, volume e superfície do aquário"},
    {"edtresul2", "Superfície, centímetros quadrados", "Dimensões, volume e superfície do aquário"},
    {"edtresul3", "Regra de 1 centímetro por litro, centímetros de peixes",
     "Estimativa para povoamento de peixes pequenos e médios, pela regra do 1 centímetro de "
     "peixe para cada 1 litro"},
    {"edtresul4", "Regra da superfície da água, centímetros de peixes",
     "Estimativa para povoamento de peixes pequenos e médios, pela regra da superfície da água"},
    {"edtresul5", "Estimativa mínima, litros por hora", "Capacidade do filtro"},
    {"edtresul6", "Estimativa máxima, litros por hora", "Capacidade do filtro"},
    {"edtresul7", "Regiões quentes, watts", "Aquecedores do aquário"},
    {"edtresul8", "Regiões frias, watts", "Aquecedores do aquário"},
    {"edtresul9", "Cascalho para 7 centímetros de fundo, quilogramas", "Preenchimento do fundo"},
    {"edtresul10", "Troca parcial mínima, litros semanais", "Sugestão de trocas parciais de água"},
    {"edtresul11", "Troca parcial máxima, litros semanais", "Sugestão de trocas parciais de água"},
    {"edtresul12", "Iluminação fraca, watts",
     "Iluminação fluorescente para plantas naturais, em aquários com menos de 60 centímetros de "
     "altura"},
    {"edtresul13", "Iluminação média, watts",
     "Iluminação fluorescente para plantas naturais, em aquários com menos de 60 centímetros de "
     "altura"},
    {"edtresul14", "Iluminação forte, watts",
     "Iluminação fluorescente para plantas naturais, em aquários com menos de 60 centímetros de "
     "altura"},
    {"edtresul15", "Laterita, quilogramas", "Tipos de cascalho"},
    {"edtresul16", "Cascalho de rio, quilogramas", "Tipos de cascalho"},
    {"edtresul17", "Volume real, litros", "Dimensões, volume e superfície do aquário"},
    {"edtresul19", "Gás carbônico, gramas", "Quantidade de gás carbônico para aquários com algas"},
    {"edtresul20", "Cascudos limpa-fundo", "Número máximo de cascudos"},
    {"edtresul21", "Cascudos limpa-vidro", "Número máximo de cascudos"},
    {"edtresul22", "Número máximo de algas", "As algas devem ser bem distribuídas, sem exagero."},
    {"edtresul23", "Tamanho do terrário, centímetros quadrados", "Um terço do espaço do aquário"},
    {"edtresul26", "Comprimento do terrário, centímetros",
     "Tamanho do terrário em lados, comprimento por largura"},
    {"edtresul27", "Largura do terrário, centímetros",
     "Tamanho do terrário em lados, comprimento por largura"},
    {"edtresul25", "Aquecedor para tartarugas, watts", "Medidas para tartarugas, aproximadamente"},
    {"edtresul24", "Tartarugas bebês", "Estimativa para povoamento de tartarugas, de cada tipo"},
    {"edtresul29", "Tartarugas crianças", "Estimativa para povoamento de tartarugas, de cada tipo"},
    {"edtresul28", "Tartarugas adultas", "Estimativa para povoamento de tartarugas, de cada tipo"},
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
  AppendGlassTableCells(texts);
  return texts;
}

std::string_view LabelWords(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  if (text.starts_with("* ")) text.remove_prefix(2);
  while (!text.empty() && (blank(text.back()) || text.back() == ':')) text.remove_suffix(1);
  return text;
}

}  // namespace lagoral::layout
