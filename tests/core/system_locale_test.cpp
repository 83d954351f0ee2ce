/*
 * Writes small locale configuration files to disk and checks which decimal mark
 * DecimalMarkFromLocaleFiles derives from them. The table in the test pairs a list of file
 * descriptions with the expected mark. For each row the fixture's Lookup turns the descriptions
 * into real paths, in the same order, and hands them to the function under test. SetUp has to find
 * the comma locale first, since the rows expecting ',' depend on it.
 */
#include <gtest/gtest.h>

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "lagoral/locale_files.h"

namespace lagoral {
namespace {

namespace fs = std::filesystem;

enum class Kind { kText, kMissing, kDirectory, kFifo };

struct LocaleFile {
  Kind kind;
  std::string content;
};

LocaleFile Text(std::string content) { return {Kind::kText, std::move(content)}; }
const LocaleFile kMissing{Kind::kMissing, ""};
const LocaleFile kDirectory{Kind::kDirectory, ""};
const LocaleFile kFifo{Kind::kFifo, ""};

struct LookupCase {
  const char* what;
  std::vector<LocaleFile> files;
  char mark;
};

// The locale files of each case live in a fresh temporary directory.
class DecimalMarkLookup : public ::testing::Test {
protected:
  // The directory is recorded in dir_ before the LOCPATH check, because TearDown still runs after
  // a skip or a failed assertion here and removes what dir_ names.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lagoral-locale-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The "," locale is compiled into the build tree and found through LOCPATH.
    if (std::getenv("LOCPATH") == nullptr)
      GTEST_SKIP() << "run through ctest: LOCPATH names the test locales";
    // Loads the locale once as a probe, so a missing test locale stops the test with a clear
    // message instead of failing every row that expects ','.
    const locale_t brazil =
        ::newlocale(LC_NUMERIC_MASK, "pt_BR.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(brazil, static_cast<locale_t>(nullptr))
        << "pt_BR.UTF-8 not under LOCPATH=" << std::getenv("LOCPATH");
    ::freelocale(brazil);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  char Lookup(const std::vector<LocaleFile>& files) {
    std::vector<fs::path> paths;
    for (const LocaleFile& file : files) {
      // count_ is not reset between calls, so within a test no path is reused and a kMissing entry
      // cannot hit a file left by an earlier row.
      const fs::path path = dir_ / ("file" + std::to_string(++count_));
      switch (file.kind) {
        // The stream is a temporary, destroyed at the end of the statement, so the content is
        // flushed and closed before the lookup reads it.
        case Kind::kText: std::ofstream(path, std::ios::binary) << file.content; break;
        case Kind::kMissing: break;
        case Kind::kDirectory: fs::create_directory(path); break;
        // Nothing opens this FIFO for writing, so a plain blocking open for reading would hang the
        // test.
        case Kind::kFifo: EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
      }
      paths.push_back(path);
    }
    return DecimalMarkFromLocaleFiles(paths);
  }

  fs::path dir_;
  int count_ = 0;
};

TEST_F(DecimalMarkLookup, FindsTheSystemLocaleAndItsSeparator) {
  // The fixed seed gives the same 4096 bytes on every run.
  std::string binary(4096, '\0');
  std::mt19937 random(5);
  for (char& c : binary) c = static_cast<char>(random());
  // The valid LANG line comes first and the file totals 17 + 71680 + 1 = 71698 bytes, so reading
  // only its beginning would give ',' and fail the row.
  const std::string huge = "LANG=pt_BR.UTF-8\n" + std::string(70 * 1024, '#') + "\n";

  const LookupCase cases[] = {
      {"LANG", {Text("LANG=pt_BR.UTF-8\n")}, ','},
      {"LANG without a final newline", {Text("LANG=pt_BR.UTF-8")}, ','},
      {"C.UTF-8", {Text("LANG=C.UTF-8\n")}, '.'},
      {"LC_NUMERIC wins over LANG", {Text("LC_NUMERIC=pt_BR.UTF-8\nLANG=C.UTF-8\n")}, ','},
      {"LC_NUMERIC wins over LANG, either order",
       {Text("LANG=pt_BR.UTF-8\nLC_NUMERIC=C.UTF-8\n")},
       '.'},
      {"other categories do not count",
       {Text("LC_TIME=pt_BR.UTF-8\nLC_MONETARY=pt_BR.UTF-8\n")},
       '.'},
      {"double quotes", {Text("LANG=\"pt_BR.UTF-8\"\n")}, ','},
      {"single quotes", {Text("LC_NUMERIC='pt_BR.UTF-8'\n")}, ','},
      {"comments",
       {Text("# LANG=C.UTF-8\n#LC_NUMERIC=C.UTF-8\nLANG=pt_BR.UTF-8\n# LANG=C.UTF-8\n")},
       ','},
      {"commented out", {Text("#LANG=pt_BR.UTF-8\n")}, '.'},
      {"export", {Text("export LANG=pt_BR.UTF-8\n")}, ','},
      {"CRLF lines", {Text("LANG=pt_BR.UTF-8\r\n")}, ','},
      {"first file missing", {kMissing, Text("LANG=pt_BR.UTF-8\n")}, ','},
      {"first file sets nothing", {Text("LC_TIME=C.UTF-8\n"), Text("LANG=pt_BR.UTF-8\n")}, ','},
      {"first file empty", {Text(""), Text("LANG=pt_BR.UTF-8\n")}, ','},
      {"first file wins", {Text("LANG=C.UTF-8\n"), Text("LANG=pt_BR.UTF-8\n")}, '.'},
      {"no file at all", {kMissing, kMissing}, '.'},
      {"binary content", {Text(binary)}, '.'},
      {"huge file ignored", {Text(huge)}, '.'},
      {"directory at the path", {kDirectory, Text("LANG=pt_BR.UTF-8\n")}, ','},
      {"FIFO at the path", {kFifo, Text("LANG=pt_BR.UTF-8\n")}, ','},
      {"unknown locale", {Text("LANG=xx_YY.UTF-8\n")}, '.'},
      // Through LOCPATH glibc would load "/pt_BR.UTF-8"; a name is never a path.
      {"locale name with a slash", {Text("LANG=/pt_BR.UTF-8\n")}, '.'},
      {"empty value", {Text("LC_NUMERIC=\nLANG=pt_BR.UTF-8\n")}, ','},
      {"NUL inside the name", {Text(std::string("LANG=pt_BR.UTF-8\0x\n", 20))}, '.'},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the trace names the failing one.
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Lookup(c.files), c.mark);
  }
}

}  // namespace
}  // namespace lagoral
