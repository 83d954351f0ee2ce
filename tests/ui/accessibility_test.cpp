// What a screen reader gets through Qt's accessibility interface.

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <tuple>
#include <utility>

#include "form1_fixture.h"
#include "lagoral/layout/form1_controls.h"
#include "lagoral/layout/glass_table.h"

namespace lagoral::ui::testing {
namespace {

class AccessibilityTest : public Form1Test {
protected:
  QAccessibleInterface* Interface(const char* name) {
    return QAccessible::queryAccessibleInterface(Control<QObject>(name));
  }
  QString Name(const char* name) {
    QAccessibleInterface* i = Interface(name);
    return i ? i->text(QAccessible::Name) : QString("(no interface)");
  }
};

TEST_F(AccessibilityTest, EditBoxesAreNamedByRowAndUnit) {
  const struct {
    const char* box;
    const char* name;
  } cases[] = {
      {"edt1", "Comprimento do aquário, centímetros"},
      {"edt3", "Altura do aquário, centímetros"},
      {"edtresul1", "Volume, litros"},
      {"edtresul2", "Superfície, centímetros quadrados"},
      {"edtresul17", "Volume Real, litros"},
      {"edtresul5", "Estimativa Mínima, litros por hora"},
      {"edtresul10", "Troca parcial mínima, litros semanais"},
      {"edtresul11", "Troca parcial máxima, litros semanais"},
      {"edtresul15", "Laterita, quilogramas"},
      {"edtresul16", "Cascalho de rio, quilogramas"},
      {"edtresul19", "Gás carbônico, gramas"},
      {"edtresul20", "Cascudos limpa-fundo"},
      {"edtresul22", "Número máximo de algas"},
      {"edtresul23", "Tamanho do terrário, centímetros quadrados"},
      {"edtresul26", "Comprimento do terrário, centímetros"},
      {"edtresul25", "Aquecedor para tartarugas, watts"},
      {"edtresul28", "Tartarugas adultas"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Name(c.box), QString::fromUtf8(c.name)) << c.box;
    EXPECT_EQ(Interface(c.box)->role(), QAccessible::EditableText) << c.box;
  }
  // The turtle heater says where it stands, apart from the tank's heaters.
  EXPECT_EQ(Interface("edtresul25")->text(QAccessible::Description),
            "Medidas para tartarugas, aproximadamente");
}

TEST_F(AccessibilityTest, EveryEditBoxHasItsOwnName) {
  QSet<QString> names;
  for (TEdit* box : form().clientArea()->findChildren<TEdit*>()) {
    const QString name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << box->objectName().toStdString();
    names << name + "|" +
                 QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
  }
  EXPECT_EQ(names.size(), 31);
}

TEST_F(AccessibilityTest, ButtonsPicturesLabelsAndGroupsHaveRolesAndNames) {
  EXPECT_EQ(Name("btncalc"), "Calcular");
  EXPECT_EQ(Interface("btncalc")->role(), QAccessible::Button);
  EXPECT_EQ(Name("btnlimpar"), "Limpar");
  EXPECT_EQ(Interface("Image1")->role(), QAccessible::Graphic);
  EXPECT_TRUE(Name("Image1").contains("Plantas")) << Name("Image1").toStdString();
  EXPECT_TRUE(Name("Image2").contains("tartaruga")) << Name("Image2").toStdString();
  EXPECT_EQ(Interface("Label98")->role(), QAccessible::StaticText);
  EXPECT_EQ(Name("Label98"), "Tartarugas");
  EXPECT_EQ(Interface("Panel4")->role(), QAccessible::Grouping);
}

// Labels are read as shown, less the marks around them, with abbreviations
// and symbols spelled out.
TEST_F(AccessibilityTest, LabelsAreReadInWholeWords) {
  const struct {
    const char* label;
    const char* name;
  } cases[] = {
      {"Label17", "Capacidade do Filtro"},  // "Capacidade do Filtro :"
      {"Label101", "Não exagere na distribuição."},
      {"Label11", "centímetros quadrados"},
      {"Label93", "litros"},
      {"Label92", "Volume Real"},
      {"Label20", "litros por hora"},
      {"Label91", "de cascalho de rio"},
      {"Label116", "Número de tartarugas de cada tipo."},
      {"Label121", "um terço do espaço"},
      {"Label2", "Comprimento"},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.label), QString::fromUtf8(c.name)) << c.label;
}

// Panels are named by what they hold: whole words, no two alike, and the
// notes whole in their description.
TEST_F(AccessibilityTest, PanelsAreNamedByWhatTheyHold) {
  QSet<QString> names;
  for (TPanel* panel : form().clientArea()->findChildren<TPanel*>()) {
    const QString name = QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << panel->objectName().toStdString();
    names << name;
  }
  EXPECT_EQ(names.size(), 19);
  EXPECT_EQ(Name("Panel5"), "Aquecedores do aquário");
  EXPECT_EQ(Name("Panel16"), "Aquecedor para tartarugas");
  EXPECT_EQ(Name("Panel3"), "Espessura do Vidro em milímetros");
  EXPECT_EQ(Interface("Panel12")->text(QAccessible::Description),
            "As informações aqui apresentadas refletem uma média geral, existindo então "
            "exceções.");
  EXPECT_EQ(Interface("Panel19")->text(QAccessible::Description),
            "As lâmpadas devem ficar no mínimo a 20 centímetros do terrário.");
}

// A window's description is read each time it becomes active, after every
// error box: the caption, with its address, stays in the title bar.
TEST_F(AccessibilityTest, WindowIsAFrameNamedByTheTitleWithoutTheCaption) {
  const QString saved = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName("Lagoral");
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Lagoral");
  EXPECT_FALSE(window->text(QAccessible::Description).contains("orvandel"))
      << window->text(QAccessible::Description).toStdString();
  QCoreApplication::setApplicationName(saved);
  // What is seen is unchanged.
  EXPECT_EQ(form().windowTitle(),
            "Lagoral 1.0        Por Orvandel      Jul/2002            orvandel@example.com");
}

// Screen readers say a group's name on entering it, right before the control:
// no description says it again. The inputs still say what to type.
TEST_F(AccessibilityTest, NoDescriptionRepeatsItsGroupsName) {
  for (QWidget* w : form().clientArea()->findChildren<QWidget*>()) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
    QAccessibleInterface* group = control ? control->parent() : nullptr;
    if (!group || group->role() != QAccessible::Grouping) continue;
    const QString description = control->text(QAccessible::Description);
    EXPECT_TRUE(description.isEmpty() || description != group->text(QAccessible::Name))
        << w->objectName().toStdString();
  }
  EXPECT_EQ(Interface("edtresul1")->text(QAccessible::Description), "");
  for (const char* input : {"edt1", "edt2", "edt3"})
    EXPECT_TRUE(Interface(input)->text(QAccessible::Description).startsWith("Digite")) << input;
}

TEST_F(AccessibilityTest, HiddenFirstStopSaysWhereTypingStarts) {
  EXPECT_EQ(Name("Button1"), "Pressione Tab para digitar o comprimento do aquário");
  EXPECT_EQ(Interface("Button1")->role(), QAccessible::Button);
  const QString description = Interface("Button1")->text(QAccessible::Description);
  EXPECT_TRUE(description.contains("Tab") && description.contains("Calcular"))
      << description.toStdString();
  EXPECT_EQ(form().Button1->text(), "Button1");
}

// The notification screen readers speak after "Calcular" and "Limpar": one at
// a time, never focused and of no size.
TEST_F(AccessibilityTest, CalcularAndLimparLeaveANotice) {
  const auto notices = [&] {
    QStringList shown;
    for (QWidget* w : form().findChildren<QWidget*>()) {
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
      if (i && i->role() == QAccessible::Notification && w->isVisible()) {
        EXPECT_EQ(w->size(), QSize(0, 0));
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
        shown << i->text(QAccessible::Name);
      }
    }
    return shown;
  };
  EXPECT_EQ(notices(), QStringList());
  form().edt1->setText("60");
  form().edt2->setText("30");
  form().edt3->setText("40");
  form().btncalc->click();
  EXPECT_EQ(notices(), QStringList{"Resultados calculados. Volume: 72 litros."});
  form().btnlimpar->click();
  EXPECT_EQ(notices(), QStringList{"Caixas esvaziadas. Digite o comprimento do aquário."});

  // A failed run: the error box says what went wrong, and once it is closed
  // the notice says that the run stopped.
  form().edt1->setText("abc");
  QStringList duringTheBox;
  QTimer::singleShot(0, &form(), [&] {
    duringTheBox = notices();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Ok)->click();
  });
  form().btncalc->click();
  EXPECT_EQ(duringTheBox, QStringList());
  EXPECT_EQ(notices(), QStringList{"Cálculo interrompido pelo erro. As caixas que ele não "
                                   "alcançou mantêm os valores anteriores."});
}

// Orca reads a box's line run by run of text attributes: the box's text is
// one run, wherever it is asked, or the last digit goes unread.
TEST_F(AccessibilityTest, EditBoxTextIsOneRunOfAttributes) {
  form().edtresul2->setText("1800");
  QAccessibleTextInterface* text = Interface("edtresul2")->textInterface();
  ASSERT_NE(text, nullptr);
  for (int offset = 0; offset <= 4; ++offset) {
    int start = -1, end = -1;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 4)) << offset;
  }
  int start = -1, end = -1;
  EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), "1800");
  EXPECT_EQ(Interface("edtresul2")->text(QAccessible::Value), "1800");
}

// A box keeps telling, unseen, the selection it had when the focus left it,
// until its text changes: Qt drops it, and screen readers would say
// "unselected" for every box left.
TEST_F(AccessibilityTest, ABoxLeftTellsItsSelectionUntilItsTextChanges) {
  const auto told = [&](const char* box) {
    int start = -1, end = -1;
    QAccessibleTextInterface* text = Interface(box)->textInterface();
    text->selection(0, &start, &end);
    return std::tuple(text->selectionCount(), start, end);
  };
  form().edtresul1->setText("72");
  form().edtresul1->setFocus(Qt::TabFocusReason);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(told("edtresul1"), std::tuple(1, 0, 2));
  form().edtresul2->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(form().edtresul1->hasSelectedText());
  EXPECT_EQ(told("edtresul1"), std::tuple(1, 0, 2));
  form().edtresul1->setText("1800");
  EXPECT_EQ(told("edtresul1"), std::tuple(0, 0, 0));
}

// Where a character stands on the screen and which character stands at a
// point agree, so a screen reader's review finds the digit it shows.
TEST_F(AccessibilityTest, EditBoxCharactersAreFoundWhereTheyAreShown) {
  form().edtresul2->setText("1800");
  QAccessibleTextInterface* text = Interface("edtresul2")->textInterface();
  for (int offset = 0; offset < 4; ++offset) {
    const QRect r = text->characterRect(offset);
    ASSERT_FALSE(r.isEmpty()) << offset;
    EXPECT_EQ(text->offsetAtPoint(r.center()), offset) << offset;
  }
  EXPECT_TRUE(text->characterRect(4).isEmpty());
}

TEST_F(AccessibilityTest, GlassTableCellsSayTheirLengthAndHeight) {
  const struct {
    const char* cell;
    const char* name;
  } cases[] = {
      {"Label56", "Comprimento 50 centímetros, Altura 30 centímetros: 6 milímetros"},
      {"Label69", "Comprimento 100 centímetros, Altura 30 centímetros: 8 milímetros"},
      {"Label85", "Comprimento 90 centímetros, Altura 70 centímetros: 12 milímetros"},
      {"Label86", "Comprimento 100 centímetros, Altura 70 centímetros: 12 milímetros"},
      {"Label63", "Comprimento 60 centímetros, Altura 50 centímetros: 8 milímetros"},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.cell), QString::fromUtf8(c.name)) << c.cell;
  EXPECT_EQ(Name("Label51"), "50");  // a heading reads as itself
}

// A label has no window: its panel holds it, beside the panel's windowed
// controls, and it is found at its place on the screen while shown.
TEST_F(AccessibilityTest, LabelsAreHeldByTheirPanelsAtTheirPlaces) {
  const QList<TLabel*> labels = form().findChildren<TLabel*>();
  ASSERT_EQ(labels.size(), 131);
  for (const TLabel* label : labels) {
    const std::string name = label->objectName().toStdString();
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(const_cast<TLabel*>(label));
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(label->parentWidget());
    ASSERT_TRUE(i && panel) << name;
    EXPECT_EQ(i->parent(), panel) << name;
    EXPECT_EQ(panel->child(panel->indexOfChild(i)), i) << name;
    const QRect onScreen(label->parentWidget()->mapToGlobal(label->pos()), label->size());
    EXPECT_EQ(i->rect(), onScreen) << name;
    EXPECT_EQ(panel->childAt(onScreen.center().x(), onScreen.center().y()), i) << name;
    EXPECT_FALSE(i->state().invisible) << name;
  }
  // Panel6: its heading, "Cascalho para 7 cm de fundo", "Kg" and the box.
  QAccessibleInterface* panel6 = Interface("Panel6");
  QStringList held;
  for (int n = 0; n < panel6->childCount(); ++n) held << panel6->child(n)->object()->objectName();
  held.sort();
  EXPECT_EQ(held, QStringList({"Label27", "Label28", "Label29", "edtresul9"}));

  form().hide();
  EXPECT_TRUE(Interface("Label27")->state().invisible);
}

// The numbers written in a text: "1.0", "60", "2002".
QStringList Numbers(const QString& text) {
  static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
  QStringList numbers;
  for (const QRegularExpressionMatch& m : number.globalMatch(text)) numbers << m.captured();
  return numbers;
}

QString LabelTexts(const QWidget* parent) {
  QStringList texts;
  for (const QObject* child : parent->children())
    if (const auto* label = qobject_cast<const TLabel*>(child)) texts << label->text();
  return texts.join(u'\n');
}

// A number a screen reader speaks is one the keeper sees: in a label's own
// text (a glass-table cell also by its row's and column's headings), among
// the labels of a panel, or of the panel a box lies in, in a button's
// caption, in the window's caption. Sighted and blind keepers are told the
// same figures.
TEST_F(AccessibilityTest, EveryNumberSpokenIsShown) {
  std::map<std::string_view, QStringList> headings;
  for (std::size_t r = 0; r < layout::kGlassTable.rows.size(); ++r) {
    for (std::size_t c = 0; c < layout::kGlassTable.columns.size(); ++c) {
      headings[layout::kGlassTable.cells[r][c]] = {
          Control<TLabel>(layout::kGlassTable.rows[r].heading.data())->text(),
          Control<TLabel>(layout::kGlassTable.columns[c].heading.data())->text()};
    }
  }
  QStringList unseen;
  const auto check = [&](QObject* control, const QString& seen) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(i, nullptr) << control->objectName().toStdString();
    const QString spoken = i->text(QAccessible::Name) + " / " + i->text(QAccessible::Description);
    const QStringList shown = Numbers(seen);
    for (const QString& number : Numbers(spoken)) {
      if (!shown.contains(number))
        unseen << control->objectName() + ": " + number + " in \"" + spoken + "\"";
    }
  };
  for (const layout::ControlRow& row : layout::kForm1Controls) {
    QObject* control = Control<QObject>(std::string(row.name).c_str());
    ASSERT_NE(control, nullptr);
    switch (row.kind) {
      case layout::ControlKind::Label: {
        const auto* label = static_cast<TLabel*>(control);
        check(control, label->text() + u'\n' + headings[row.name].join(u'\n'));
        break;
      }
      case layout::ControlKind::Panel:
        check(control, LabelTexts(static_cast<QWidget*>(control)));
        break;
      case layout::ControlKind::Edit:
        check(control, LabelTexts(static_cast<QWidget*>(control)->parentWidget()));
        break;
      case layout::ControlKind::Button:
        check(control, static_cast<TButton*>(control)->text());
        break;
      case layout::ControlKind::Image: check(control, QString()); break;
    }
  }
  check(&form(), form().windowTitle());
  EXPECT_TRUE(unseen.isEmpty()) << "spoken but not shown:\n" << unseen.join(u'\n').toStdString();
}

}  // namespace
}  // namespace lagoral::ui::testing
