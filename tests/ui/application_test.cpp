// The window program as a process: start-up order, title, icon, first focus,
// Qt's texts in Portuguese, exit code 0 when its window is closed (also by
// Ctrl+Q), what it answers without a window (--help, --version, no display),
// and its own watch of the system locale files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

extern char** environ;

namespace {

using Outcome = lagoral::test::ProgramOutcome;

// Runs program with args, in this process's environment changed by env; its
// standard output goes to stdoutFile when one is given.
Outcome RunProgram(const char* program, const std::vector<std::string>& args,
                   const lagoral::test::EnvironmentChange& env = {},
                   const char* stdoutFile = nullptr) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  return lagoral::test::RunProgram(argv, env, stdoutFile);
}

// The window program with its start-up probe, under an English session: Qt's
// texts must still be Portuguese.
Outcome RunProbe(const std::vector<std::string>& args = {}) {
  return RunProgram(LAGORAL_PROBE, args,
                    {{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}, {"LANGUAGE", "en"}});
}

QStringList Lines(const std::string& text) {
  return QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
}

TEST(ApplicationProcess, StartsWithTitleIconFocusAndEndsWithZeroWhenClosed) {
  const Outcome r = RunProbe();
  EXPECT_EQ(r.status, 0) << r.err;
  const QStringList lines = Lines(r.out);
  // The probe's file is LAGORAL.PROBE: the title rule gives "Lagoral".
  EXPECT_TRUE(lines.contains("title=Lagoral")) << r.out;
  EXPECT_TRUE(lines.contains("icon=set")) << r.out;
  EXPECT_TRUE(
      lines.contains("caption=Lagoral 1.0        Por Orvandel      Jul/2002            "
                     "orvandel@example.com"))
      << r.out;
  EXPECT_TRUE(lines.contains("focus=Button1")) << r.out;
  EXPECT_TRUE(lines.contains("after-tab=edt1")) << r.out;
}

// Qt's own texts come from its Brazilian Portuguese translation (Debian's
// qt6-translations-l10n), whatever the session's language.
TEST(ApplicationProcess, EditBoxMenuIsPortugueseUnderAnEnglishSession) {
  const Outcome r = RunProbe();
  ASSERT_EQ(r.status, 0) << r.err;
  QString menu;
  for (const QString& line : Lines(r.out))
    if (line.startsWith("menu=")) menu = line.mid(5);
  QStringList items;  // without the shortcut after the tab
  for (const QString& item : menu.split('|')) items << item.section('\t', 0, 0);
  EXPECT_EQ(items, QStringList({"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar",
                                "Excluir", "Selecionar tudo"}))
      << menu.toStdString();
}

TEST(ApplicationProcess, CtrlQClosesTheWindowWithExitCodeZero) {
  const Outcome r = RunProbe({"--close-with-ctrl-q"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Pressed with the focus in the length box, after one Tab.
  EXPECT_TRUE(Lines(r.out).contains("after-tab=edt1")) << r.out;
  EXPECT_TRUE(Lines(r.out).contains("after-ctrl-q=closed")) << r.out;
}

// Without any display: whatever opened a window would fail, so these answers
// prove that none is opened.
const std::map<std::string, std::string> kNoDisplay = {
    {"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};

TEST(ApplicationProcess, HelpAndVersionAnswerWithoutAWindow) {
  const struct {
    const char* arg;
    std::string out;
  } cases[] = {
      {"--version", "Lagoral " LAGORAL_VERSION "\n"},
      {"--help", "Uso: lagoral [--help | --version]\n"},
      {"-h", "Uso: lagoral [--help | --version]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    const Outcome r = RunProgram(LAGORAL_PROGRAM, {c.arg}, kNoDisplay);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
    EXPECT_EQ(r.err, "");
    // An answer that cannot be written is a failure that says so.
    const Outcome full = RunProgram(LAGORAL_PROGRAM, {c.arg}, kNoDisplay, "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err,
              "lagoral: erro ao escrever a saída: " + std::string(std::strerror(ENOSPC)) + "\n");
  }
}

TEST(ApplicationProcess, NoDisplayIsToldPlainlyWithExitCodeOne) {
  std::map<std::string, std::string> unreachable = kNoDisplay;
  unreachable["DISPLAY"] = ":9876";  // nothing listens there
  for (const auto& env : {kNoDisplay, unreachable}) {
    SCOPED_TRACE(env.at("DISPLAY"));
    const Outcome r = RunProgram(LAGORAL_PROGRAM, {}, env);
    EXPECT_EQ(r.status, 1) << r.err;  // not Qt's abort (134)
    EXPECT_NE(
        r.err.find("lagoral: não foi possível abrir a janela: não há tela disponível (DISPLAY=\"" +
                   env.at("DISPLAY") + "\""),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// A missing platform plugin is named, with the Debian package that brings
// it, rather than taken for a missing display. The program runs from a copy
// whose qt.conf points Qt at plugins that hold X11's alone.
TEST(ApplicationProcess, MissingPlatformPluginIsNamedWithItsPackage) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("lagoral-plugins-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "plugins" / "platforms");
  const fs::path qtPlugins =
      QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms/libqxcb.so";
  fs::create_symlink(qtPlugins, dir / "plugins" / "platforms" / "libqxcb.so");
  fs::copy_file(LAGORAL_PROGRAM, dir / "Lagoral");
  std::ofstream(dir / "qt.conf") << "[Paths]\nPlugins=" << (dir / "plugins").string() << "\n";

  const struct {
    const char* platforms;
    const char* says;
  } cases[] = {
      {"wayland",
       "falta o módulo \"wayland\" do Qt (QT_QPA_PLATFORM=\"wayland\"); instale o "
       "pacote qt6-wayland: apt-get install qt6-wayland\n"},
      {"wayland;xcb", "falta o módulo \"wayland\" do Qt"},
      {"nosuch", "falta o módulo \"nosuch\" do Qt (QT_QPA_PLATFORM=\"nosuch\").\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platforms);
    // Both displays named, neither reachable: only the plugin is missing.
    const Outcome r = RunProgram((dir / "Lagoral").c_str(), {},
                                 {{"QT_QPA_PLATFORM", c.platforms},
                                  {"WAYLAND_DISPLAY", "lagoral-nowhere"},
                                  {"DISPLAY", ":9876"}});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("não há tela"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("lagoral-calc COMPRIMENTO LARGURA ALTURA"), std::string::npos) << r.err;
  }
  fs::remove_all(dir);
}

// The program's own watch of the system locale files, as RunApplication wires
// it (the real paths, the real reload), in a private mount namespace where
// /etc/default is a folder of the test's. /etc/default/locale is a link to a
// file elsewhere; it is replaced by a regular file, which is then edited in
// place: each step must reach the program.
class ProgramLocaleWatch : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("lagoral_locale_watch_" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "default");
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
    std::filesystem::remove_all(root_);
  }

  static void Write(const std::filesystem::path& file, const char* content) {
    std::ofstream(file, std::ios::trunc) << content;
  }

  // Starts the probe in its own mount namespace. Where the system allows none
  // (no CAP_SYS_ADMIN), the child ends with status 77 before the probe starts.
  void Start() {
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe2(toChild, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
    const std::string folder = (root_ / "default").string();
    char* argv[] = {const_cast<char*>(LAGORAL_PROBE), const_cast<char*>("--report-decimal-mark"),
                    nullptr};
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {  // only system calls from here to execve
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      if (unshare(CLONE_NEWNS) != 0 ||
          mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount(folder.c_str(), "/etc/default", nullptr, MS_BIND, nullptr) != 0)
        _exit(77);
      // /etc/locale.conf comes first: where the system has one, it reads empty here.
      if (access("/etc/locale.conf", F_OK) == 0 &&
          mount("/dev/null", "/etc/locale.conf", nullptr, MS_BIND, nullptr) != 0)
        _exit(77);
      execve(LAGORAL_PROBE, argv, environ);
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
  }

  // Reads the probe's reports until "mark=<mark>" (true), or its end or 10 s
  // of silence (false).
  bool WaitForMark(char mark) {
    const std::string wanted = std::string("mark=") + mark;
    for (;;) {
      for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        seen_ += line + " ";
        if (line == wanted) return true;
      }
      pollfd fd{output_, POLLIN, 0};
      if (poll(&fd, 1, 10000) <= 0) return false;
      char buffer[256];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) return false;
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // Ends the probe's input: it closes its window. Returns its exit status.
  int Finish() {
    close(input_);
    input_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::filesystem::path root_;
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  std::string pending_, seen_;
};

TEST_F(ProgramLocaleWatch, LinkReplacedByAFileThenEditedInPlaceReachesTheProgram) {
  const auto link = root_ / "default" / "locale";
  Write(root_ / "elsewhere", "LANG=C.UTF-8\n");
  std::filesystem::create_symlink(root_ / "elsewhere", link);
  ASSERT_NO_FATAL_FAILURE(Start());
  if (!WaitForMark('.')) {
    if (Finish() == 77) GTEST_SKIP() << "no private mount namespace here (needs CAP_SYS_ADMIN)";
    FAIL() << "the program reported no mark: " << seen_;
  }

  Write(root_ / "elsewhere", "LANG=pt_BR.UTF-8\n");  // the target, edited through the link
  ASSERT_TRUE(WaitForMark(',')) << seen_;
  Write(root_ / "default" / "locale.new", "LANG=C.UTF-8\n");  // the link replaced by a file
  std::filesystem::rename(root_ / "default" / "locale.new", link);
  ASSERT_TRUE(WaitForMark('.')) << seen_;
  Write(link, "LANG=pt_BR.UTF-8\n");  // that file edited in place
  ASSERT_TRUE(WaitForMark(',')) << seen_;
  Write(link, "LANG=C.UTF-8\n");
  ASSERT_TRUE(WaitForMark('.')) << seen_;
  EXPECT_EQ(Finish(), 0);
}

}  // namespace
