#include "lagoral/ui/screen_reader_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "lagoral/result_table.h"
#include "lagoral/ui/form1.h"

namespace lagoral::ui {

namespace {

QString Words(std::string_view text) {
  const std::string_view plain = PlainWords(text);
  return QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size())).trimmed();
}

// Labels and pictures draw themselves; these interfaces give them the roles
// and names a screen reader expects.
class AccessibleLabel : public QAccessibleWidget {
public:
  explicit AccessibleLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const TLabel*>(widget())->text().trimmed();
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

void NameEditBoxes(TForm1& form) {
  // The three dimensions: the label before the box and the unit after it.
  const std::pair<TEdit*, std::pair<TLabel*, TLabel*>> inputs[] = {
      {form.edt1, {form.Label2, form.Label5}},
      {form.edt2, {form.Label3, form.Label6}},
      {form.edt3, {form.Label4, form.Label7}},
  };
  for (const auto& [box, labels] : inputs)
    box->setAccessibleName(labels.first->text() + QStringLiteral(", ") + labels.second->text());

  for (const ResultDescription& result : kResults) {
    QStringList name, where;
    name << (result.row.empty() ? Words(result.group) : Words(result.row));
    if (!result.part.empty()) name << Words(result.part);
    if (!result.unit.empty()) name << Words(result.unit);
    if (!result.section.empty()) where << Words(result.section);
    where << Words(result.group);
    TEdit* box = form.EditBox(result.name);
    box->setAccessibleName(name.join(QStringLiteral(", ")));
    box->setAccessibleDescription(where.join(QStringLiteral(", ")));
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
    cell->setAccessibleName(QStringLiteral("%1 %2, %3 %4: %5 mm")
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

void NamePanelsAndPictures(TForm1& form) {
  for (TPanel* panel : form.ClientArea()->findChildren<TPanel*>(Qt::FindDirectChildrenOnly)) {
    const auto labels = panel->findChildren<TLabel*>(Qt::FindDirectChildrenOnly);
    if (!labels.isEmpty()) panel->setAccessibleName(Words(labels.first()->text().toStdString()));
  }
  form.Image1->setAccessibleName(QStringLiteral("Plantas de aquário"));
  form.Image1->setAccessibleDescription(
      QStringLiteral("Faixa de plantas aquáticas verdes sob a superfície da água"));
  form.Image2->setAccessibleName(QStringLiteral("Cabeça de tartaruga"));
  form.Image2->setAccessibleDescription(
      QStringLiteral("Tartaruga de água doce de pele verde com listras amarelas"));
}

}  // namespace

void InstallScreenReaderInterfaces() {
  static const bool installed = (QAccessible::installFactory(&Interfaces), true);
  (void)installed;
}

void NameForScreenReaders(TForm1& form) {
  InstallScreenReaderInterfaces();
  NameFirstStop(form);
  NameEditBoxes(form);
  NameGlassTable(form);
  NamePanelsAndPictures(form);
}

}  // namespace lagoral::ui
