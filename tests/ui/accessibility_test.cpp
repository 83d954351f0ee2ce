// What a screen reader gets through Qt's accessibility interface.

#include <QAccessible>
#include <QCoreApplication>
#include <QSet>

#include "form1_fixture.h"

namespace lagoral::ui::testing {
namespace {

class AccessibilityTest : public Form1Test {
protected:
  QAccessibleInterface* Interface(const char* name) {
    return QAccessible::queryAccessibleInterface(Control(name));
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
      {"edt1", "Comprimento, cm"},
      {"edt3", "Altura, cm"},
      {"edtresul1", "Volume, litros"},
      {"edtresul17", "Vol. Real, lit."},
      {"edtresul5", "Estimativa Mínima, Litros/Hora"},
      {"edtresul10", "Sugestão de trocas parciais de água, mínimo, litros semanais"},
      {"edtresul11", "Sugestão de trocas parciais de água, máximo, litros semanais"},
      {"edtresul15", "Tipos de cascalhos (Kg), de laterita, Kg"},
      {"edtresul19", "Quantidade de CO2 para aquários com algas, gramas"},
      {"edtresul20", "Limpa-fundo"},
      {"edtresul26", "Ou, comprimento, cm"},
      {"edtresul25", "Aproximadamente, watts"},
      {"edtresul28", "adultas"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Name(c.box), QString::fromUtf8(c.name)) << c.box;
    EXPECT_EQ(Interface(c.box)->role(), QAccessible::EditableText) << c.box;
  }
  // The turtle heater says where it stands, apart from the tank's heaters.
  EXPECT_EQ(Interface("edtresul25")->text(QAccessible::Description),
            "Medidas para Tartarugas, Aquecedores");
}

TEST_F(AccessibilityTest, EveryEditBoxHasItsOwnName) {
  QSet<QString> names;
  for (TEdit* box : form().ClientArea()->findChildren<TEdit*>()) {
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
  EXPECT_EQ(Name("Label98"), "Tartarugas :");
  EXPECT_EQ(Interface("Panel4")->role(), QAccessible::Grouping);
  EXPECT_EQ(Name("Panel4"), "Capacidade do Filtro");
  EXPECT_EQ(Name("Panel3"), "Espessura do Vidro (mm)");
}

TEST_F(AccessibilityTest, WindowIsAFrameNamedByTheTitleWithTheCaptionAsDescription) {
  const QString saved = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName("Lagoral");
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Lagoral");
  EXPECT_EQ(window->text(QAccessible::Description),
            "Lagoral 1.0 Por Orvandel Jul/2002 orvandel@example.com");
  QCoreApplication::setApplicationName(saved);
  // What is seen is unchanged.
  EXPECT_EQ(form().windowTitle(),
            "Lagoral 1.0        Por Orvandel      Jul/2002            orvandel@example.com");
}

TEST_F(AccessibilityTest, HiddenFirstStopSaysWhereTypingStarts) {
  EXPECT_EQ(Name("Button1"), "Pressione Tab para digitar o comprimento do aquário");
  EXPECT_EQ(Interface("Button1")->role(), QAccessible::Button);
  const QString description = Interface("Button1")->text(QAccessible::Description);
  EXPECT_TRUE(description.contains("Tab") && description.contains("Calcular"))
      << description.toStdString();
  EXPECT_EQ(form().Button1->text(), "Button1");
}

// The notification screen readers speak after "Calcular": one, shown after a
// run, withdrawn by "Limpar", never focused and of no size.
TEST_F(AccessibilityTest, CalcularLeavesANoticeThatLimparWithdraws) {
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
  EXPECT_EQ(notices(), QStringList());
}

TEST_F(AccessibilityTest, GlassTableCellsSayTheirLengthAndHeight) {
  const struct {
    const char* cell;
    const char* name;
  } cases[] = {
      {"Label56", "Comprimento 50, Altura 30: 6 mm"},
      {"Label69", "Comprimento 100, Altura 30: 8 mm"},
      {"Label85", "Comprimento 90, Altura 70: 12 mm"},
      {"Label86", "Comprimento 100, Altura 70: 12 mm"},
      {"Label63", "Comprimento 60, Altura 50: 8 mm"},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.cell), c.name) << c.cell;
  EXPECT_EQ(Name("Label51"), "50");  // a heading reads as itself
}

}  // namespace
}  // namespace lagoral::ui::testing
