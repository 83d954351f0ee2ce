// lagoral-calc as a script sees it: its stdout, stderr and exit status.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the program with exactly these arguments (no shell in between); its
// standard output goes to stdoutFile when one is given.
Outcome RunCalc(const std::vector<std::string>& args, const char* stdoutFile = nullptr) {
  char outPath[] = "/tmp/lagoral_calc_outXXXXXX";
  char errPath[] = "/tmp/lagoral_calc_errXXXXXX";
  const int outFd = stdoutFile ? open(stdoutFile, O_WRONLY) : mkstemp(outPath);
  const int errFd = mkstemp(errPath);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  std::vector<char*> argv{const_cast<char*>(LAGORAL_CALC)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Outcome outcome;
  pid_t pid;
  if (posix_spawn(&pid, LAGORAL_CALC, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(outFd);
  close(errFd);
  if (!stdoutFile) {
    outcome.out = Slurp(outPath);
    unlink(outPath);
  }
  outcome.err = Slurp(errPath);
  unlink(errPath);
  return outcome;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LagoralCalc, TsvIsNameTabTextPerResultInRunOrder) {
  const Outcome r = RunCalc({"--tsv", "--decimal-mark", ",", "60", "30", "40"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(
      r.out,
      "edtresul1\t72\nedtresul2\t1800\nedtresul3\t72\nedtresul4\t60\nedtresul5\t360\n"
      "edtresul6\t720\nedtresul7\t36\nedtresul8\t72\nedtresul9\t21,6\nedtresul10\t7,2\n"
      "edtresul11\t21,6\nedtresul12\t21,6\nedtresul13\t43,2\nedtresul14\t64,8\nedtresul15\t14,4\n"
      "edtresul16\t7,2\nedtresul17\t61,2\nedtresul19\t1,08\nedtresul20\t1,44\nedtresul21\t7,2\n"
      "edtresul22\t36\nedtresul23\t600\nedtresul26\t34,6410161513775\n"
      "edtresul27\t17,3205080756888\nedtresul25\t72\nedtresul24\t2,25\nedtresul29\t1\n"
      "edtresul28\t0,4\n");
}

TEST(LagoralCalc, DefaultOutputIsOneAlignedPortugueseLinePerResult) {
  const Outcome r = RunCalc({"--decimal-mark=.", "80.5", "35.2", "45.7"});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0].rfind("Digite as dimensões do seu Aquário › Volume", 0), 0u) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" 129.495520000076 litros")) << lines[0];
  EXPECT_TRUE(lines[4].ends_with(" 647.477600000379 Litros/Hora")) << lines[4];
  EXPECT_NE(lines[27].find("adultas"), std::string::npos) << lines[27];
  EXPECT_TRUE(lines[27].ends_with(" 0.629688888889097")) << lines[27];
  // The texts of "Volume" and "Vol. Real" end in the same column.
  const auto end = [](const std::string& line, const std::string& text) {
    return line.find(text) + text.size();
  };
  EXPECT_EQ(end(lines[0], "129.495520000076"), end(lines[16], "110.071192000064"));
}

TEST(LagoralCalc, ErrorKeepsEarlierLinesThenMessageWithPeriod) {
  struct Case {
    std::vector<std::string> args;
    std::size_t linesBefore;
    std::string err;
  };
  const Case cases[] = {
      {{"60", "0", "40"}, 22, "Floating point division by zero.\n"},
      {{"0", "30", "40"}, 23, "Floating point division by zero.\n"},
      {{"0", "0", "40"}, 22, "Invalid floating point operation.\n"},
      {{"abc", "30", "40"}, 0, "'abc' is not a valid floating point value.\n"},
      {{"60", "", "40"}, 0, "'' is not a valid floating point value.\n"},
      {{"60", "30", "  4 0 "}, 0, "'  4 0 ' is not a valid floating point value.\n"},
      {{"60", "30", "2e38"}, 0, "Floating point overflow.\n"},
      {{std::string(100000, 'x'), "30", "40"}, 0, "Format result longer than 4096 characters.\n"},
      {{"1" + std::string(100000, '0'), "30", "40"},
       0,
       "Format result longer than 4096 characters.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0].substr(0, 20) + " " + c.args[1] + " " + c.args[2].substr(0, 20));
    const Outcome r = RunCalc([&] {
      std::vector<std::string> a{"--tsv", "--decimal-mark", ","};
      a.insert(a.end(), c.args.begin(), c.args.end());
      return a;
    }());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.out).size(), c.linesBefore);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(LagoralCalc, DoubleDashLetsDimensionsStartWithMinus) {
  const Outcome r = RunCalc({"--tsv", "--decimal-mark", ".", "--", "-60", "30", "40"});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], "edtresul1\t-72");
  EXPECT_EQ(lines[1], "edtresul2\t-1800");
  EXPECT_EQ(lines[22], "edtresul26\t34.6410161513775");
}

TEST(LagoralCalc, WrongUsageGivesUsageOnStderrAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"60", "30"},
      {"60", "30", "40", "50"},
      {"-60", "30", "40"},
      {"--tsv", "--frobnicate", "60", "30", "40"},
      {"60", "30", "40", "--decimal-mark"},
      {"--decimal-mark", ",,", "60", "30", "40"},
      {"--decimal-mark", "5", "60", "30", "40"},
      {"--decimal-mark", "e", "60", "30", "40"},
      {"--decimal-mark=", "60", "30", "40"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    const Outcome r = RunCalc(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Uso: lagoral-calc"), std::string::npos);
  }
}

TEST(LagoralCalc, HelpGoesToStdout) {
  const Outcome r = RunCalc({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("Uso: lagoral-calc", 0), 0u);
  EXPECT_EQ(r.err, "");
}

TEST(LagoralCalc, VersionIsTheProjectsOnStdout) {
  const Outcome r = RunCalc({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "lagoral-calc " LAGORAL_VERSION "\n");
  EXPECT_EQ(r.err, "");
}

// An input is quoted in the error message: its control characters (C0, DEL,
// C1) and stray bytes must show as escapes, never reach the terminal.
TEST(LagoralCalc, ControlCharactersOfAnInputAreShownAsEscapes) {
  const struct {
    std::string input, shown;
  } cases[] = {
      // clang-format off
      {"\x1b]0;X\x07", "\\x1b]0;X\\x07"},                        // set the terminal's title
      {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},                        // clear the screen
      {"1\x08\x08\x7f", "1\\x08\\x08\\x7f"},                        // backspace, DEL
      {"4\t0\n\r\x01\x1f", "4\\x090\\x0a\\x0d\\x01\\x1f"},            // other C0
      {"\xc2\x9b" "2J\xc2\x9d", "\\xc2\\x9b2J\\xc2\\x9d"},              // C1 in UTF-8
      {"\x9b" "2J\xff\xc3", "\\x9b2J\\xff\\xc3"},                      // not UTF-8 at all
      {"\xed\xa0\x80\xe0\x80\xaf", "\\xed\\xa0\\x80\\xe0\\x80\\xaf"},  // surrogate, overlong
      {"água ç € 🐢 \\x1b", "água ç € 🐢 \\x1b"},                  // printable: as typed
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const Outcome r = RunCalc({"--tsv", "--", c.input, "30", "40"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "'" + c.shown + "' is not a valid floating point value.\n");
  }
  const Outcome r = RunCalc({"--\x1b]0;X\x07", "60", "30", "40"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("lagoral-calc: opção desconhecida: --\\x1b]0;X\\x07\n", 0), 0u) << r.err;
}

// Output that cannot be written is a failure that says so, whatever was asked.
TEST(LagoralCalc, FailedWriteIsToldOnStderrWithStatusOne) {
  const struct {
    std::vector<std::string> args;
    std::string messageAfter;
  } cases[] = {
      {{"60", "30", "40"}, ""},
      {{"--tsv", "60", "30", "40"}, ""},
      {{"--help"}, ""},
      {{"--version"}, ""},
      {{"--tsv", "60", "0", "40"}, "Floating point division by zero.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Outcome r = RunCalc(c.args, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lagoral-calc: erro ao escrever a saída: " +
                         std::string(std::strerror(ENOSPC)) + "\n" + c.messageAfter);
  }
}

}  // namespace
