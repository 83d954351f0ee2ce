#pragma once
// A shown, active main window, and ways to reach its controls by name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "lagoral/ui/form1.h"

namespace lagoral::ui::testing {

class Form1Test : public ::testing::Test {
protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(ScreenResolution{96, 1.0});
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QApplication::processEvents();
  }

  TForm1& form() { return *form_; }

  template <typename T = QWidget>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // A control's rectangle in the client area's coordinates.
  QRect InClient(const QWidget* control) {
    return QRect(control->mapTo(form_->clientArea(), QPoint(0, 0)), control->size());
  }

private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace lagoral::ui::testing
