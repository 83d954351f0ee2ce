#include "lagoral/ui/screen_reader_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "lagoral/ui/form1.h"

namespace lagoral::ui {

namespace {

struct SpokenWords {
  const char* control;
  const char* name;
  const char* description;
};

// What a screen reader says for the controls whose words on the window are
// not fit to be spoken as written: every box by its row and its unit in whole
// words, every panel by what it holds, the labels with abbreviations and
// symbols spelled out. Names are distinct within their kind.
constexpr SpokenWords kSpokenWords[] = {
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

// A label's own text as words: without the note mark "* " before it and the
// " :" and blanks after it, which a screen reader would read aloud.
QString LabelWords(QString text) {
  text = text.trimmed();
  if (text.startsWith(QLatin1String("* "))) text.remove(0, 2);
  while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

// Labels and pictures draw themselves; these interfaces give them the roles
// and names a screen reader expects.
class AccessibleLabel : public QAccessibleWidget {
public:
  explicit AccessibleLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return LabelWords(static_cast<const TLabel*>(widget())->text());
    return QAccessibleWidget::text(t);
  }
};

// The main window is a frame named by the application's title, as its
// taskbar entry and error boxes are; its long caption (version, author,
// date, address) is its description, read on request rather than first.
class AccessibleMainWindow : public QAccessibleWidget {
public:
  explicit AccessibleMainWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QCoreApplication::applicationName();
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
      return widget()->windowTitle().simplified();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Interfaces(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String(TForm1::staticMetaObject.className()))
    return new AccessibleMainWindow(widget);
  if (className == QLatin1String(TLabel::staticMetaObject.className()))
    return new AccessibleLabel(widget);
  if (className == QLatin1String(TImage::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1String(TPanel::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  return nullptr;
}

void NameControls(TForm1& form) {
  for (const SpokenWords& words : kSpokenWords) {
    auto* control = form.findChild<QWidget*>(QLatin1String(words.control));
    if (control == nullptr) continue;
    control->setAccessibleName(QString::fromUtf8(words.name));
    control->setAccessibleDescription(QString::fromUtf8(words.description));
  }
}

// Each cell of the glass table says which length and height it is for. The
// numbers on the line of "Comprimento" head the columns; those left of the
// columns head the rows; a cell belongs to the column whose band spans its
// left edge and to the row level with it.
void NameGlassTable(TForm1& form) {
  QList<TLabel*> numbers, columns, rows;
  for (TLabel* label : form.Panel3->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    bool isNumber = false;
    label->text().toInt(&isNumber);
    if (isNumber) numbers << label;
  }
  int firstColumn = form.Panel3->width();
  for (TLabel* label : numbers) {
    if (label->y() == form.Label44->y()) {
      columns << label;
      firstColumn = std::min(firstColumn, label->x());
    }
  }
  for (TLabel* label : numbers)
    if (label->y() != form.Label44->y() && label->x() < firstColumn) rows << label;

  for (TLabel* cell : numbers) {
    if (columns.contains(cell) || rows.contains(cell)) continue;
    const TLabel *column = nullptr, *row = nullptr;
    for (const TLabel* c : columns)
      if (cell->x() >= c->x() && cell->x() < c->x() + c->width()) column = c;
    for (const TLabel* r : rows)
      if (r->y() == cell->y()) row = r;
    if (!column || !row) continue;
    cell->setAccessibleName(QStringLiteral("%1 %2 centímetros, %3 %4 centímetros: %5 milímetros")
                                .arg(form.Label44->text(), column->text(), form.Label45->text(),
                                     row->text(), cell->text()));
  }
}

// The first stop is a button hidden under a panel that does nothing: it
// tells where typing starts.
void NameFirstStop(TForm1& form) {
  form.Button1->setAccessibleName(
      QStringLiteral("Pressione Tab para digitar o comprimento do aquário"));
  form.Button1->setAccessibleDescription(QStringLiteral(
      "Digite o comprimento, a largura e a altura do aquário em centímetros, passando de uma "
      "caixa à outra com Tab, e pressione Calcular."));
}

}  // namespace

void InstallScreenReaderInterfaces() {
  static const bool installed = (QAccessible::installFactory(&Interfaces), true);
  (void)installed;
}

void NameForScreenReaders(TForm1& form) {
  InstallScreenReaderInterfaces();
  NameFirstStop(form);
  NameControls(form);
  NameGlassTable(form);
}

}  // namespace lagoral::ui
