// A change of the system locale files reloads the decimal separator: the next
// "Calcular" reads and writes with the new one, texts already shown stay.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

#include "form1_fixture.h"
#include "lagoral/decimal_mark.h"
#include "lagoral/locale_files.h"
#include "lagoral/ui/system_locale_watcher.h"
#include "scoped_value.h"

namespace lagoral::ui::testing {
namespace {

class SettingsNoticeTest : public Form1Test {
protected:
  void SetUp() override {
    Form1Test::SetUp();
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath("default");
    files_ = {Path("locale.conf"), Path("default/locale")};
    // pt_BR.UTF-8 comes from the test locales compiled into the build tree.
    if (!HasCommaLocale()) {
      // Under ctest the compiled test locales are always there.
      ASSERT_FALSE(qEnvironmentVariableIsSet("LOCPATH")) << "pt_BR.UTF-8 missing under LOCPATH";
      GTEST_SKIP() << "no locale with \",\" (run through ctest)";
    }
  }

  std::filesystem::path Path(const char* name) const {
    return std::filesystem::path(dir_.path().toStdString()) / name;
  }

  bool HasCommaLocale() {
    Write("probe", "LANG=pt_BR.UTF-8\n");
    const std::filesystem::path probe[] = {Path("probe")};
    return DecimalMarkFromLocaleFiles(probe) == ',';
  }

  void Write(const char* name, const QByteArray& content) {
    QFile file(QString::fromStdString(Path(name).string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }

  // Writes a new file beside the old one and renames it over, as editors and
  // system tools do.
  void Replace(const char* name, const QByteArray& content) {
    const std::string temporary = Path(name).string() + ".new";
    QFile file(QString::fromStdString(temporary));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    std::filesystem::rename(temporary, Path(name));
  }

  void Reload() { DecimalMark = DecimalMarkFromLocaleFiles(files_); }

  // Waits until the watch's notice has been handled and has reloaded the
  // separator.
  static ::testing::AssertionResult WaitForMark(char mark) {
    if (QTest::qWaitFor([&] { return DecimalMark == mark; }, kEventGuardMs))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no notice reloaded the separator '" << mark << "' within " << kEventGuardMs / 1000
           << " s: it is still '" << DecimalMark << "'";
  }

  void Calcular(const char* length) {
    form().edt1->setText(length);
    form().edt2->setText("30");
    form().edt3->setText("40");
    QTest::mouseClick(form().btncalc, Qt::LeftButton);
  }

  QTemporaryDir dir_;
  std::vector<std::filesystem::path> files_;

private:
  test::ScopedValue<char> mark_{DecimalMark};
};

TEST_F(SettingsNoticeTest, EveryKindOfChangeReloadsTheSeparator) {
  Write("locale.conf", "LANG=C.UTF-8\n");
  Reload();
  SystemLocaleWatcher notice(files_, [this] { Reload(); });
  ASSERT_EQ(DecimalMark, '.');

  Calcular("60.5");
  EXPECT_EQ(form().editBox("edtresul1")->text(), "72.6");

  Write("locale.conf", "LANG=C.UTF-8\nLC_NUMERIC=pt_BR.UTF-8\n");  // edited in place
  ASSERT_TRUE(WaitForMark(','));
  EXPECT_EQ(form().editBox("edtresul1")->text(), "72.6");  // texts shown are not rewritten
  Calcular("60,5");
  EXPECT_EQ(form().editBox("edtresul1")->text(), "72,6");

  Replace("locale.conf", "LANG=C.UTF-8\n");  // replaced by rename
  ASSERT_TRUE(WaitForMark('.'));
  Replace("locale.conf", "LANG=pt_BR.UTF-8\n");  // and again: the watch survived
  ASSERT_TRUE(WaitForMark(','));

  std::filesystem::remove(Path("locale.conf"));  // gone: the second file decides
  ASSERT_TRUE(WaitForMark('.'));
  Write("default/locale", "LANG=pt_BR.UTF-8\n");  // created later
  ASSERT_TRUE(WaitForMark(','));
}

// A watch set on a link follows its target: once the link is replaced by a
// regular file, only a fresh watch on the path sees that file edited in place.
TEST_F(SettingsNoticeTest, LinkReplacedByAFileThenEditedInPlaceIsSeen) {
  Write("elsewhere", "LANG=C.UTF-8\n");  // the link's target, outside the watched folders
  std::filesystem::create_symlink(Path("elsewhere"), Path("default/locale"));
  Reload();
  SystemLocaleWatcher notice(files_, [this] { Reload(); });
  ASSERT_EQ(DecimalMark, '.');

  Write("elsewhere", "LANG=pt_BR.UTF-8\n");  // the target edited through the link
  ASSERT_TRUE(WaitForMark(','));
  Replace("default/locale", "LANG=C.UTF-8\n");  // the link becomes a regular file
  ASSERT_TRUE(WaitForMark('.'));
  Write("default/locale", "LANG=pt_BR.UTF-8\n");  // which is edited in place
  ASSERT_TRUE(WaitForMark(','));
  Write("default/locale", "LANG=C.UTF-8\n");  // and again
  ASSERT_TRUE(WaitForMark('.'));
}

}  // namespace
}  // namespace lagoral::ui::testing
