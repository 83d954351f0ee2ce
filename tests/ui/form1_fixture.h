#pragma once
// A shown, active main window, and ways to reach its controls by name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "lagoral/ui/form1.h"

namespace lagoral::ui::testing {

// The limit on a wait for the window system's answer (a window activated, a
// file's change noticed): it only ends a wait for one that never comes, far
// beyond a busy machine's pace, and short of ctest's limit on the whole test
// so that the test says which wait ran out.
inline constexpr int kEventGuardMs = 60000;

class Form1Test : public ::testing::Test {
protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(ScreenResolution{96, 1.0});
    form_->show();
    // The window system activates the window (offscreen at once, a window
    // manager when it handles the request): the tests type into it.
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get(), kEventGuardMs))
        << "the window was not activated within " << kEventGuardMs / 1000 << " s on "
        << QGuiApplication::platformName().toStdString()
        << " (exposed: " << (form_->windowHandle()->isExposed() ? "yes" : "no")
        << ", active window: " << (QApplication::activeWindow() ? "another" : "none") << ")";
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
