// The window program as a process: start-up order, title, icon, first focus,
// and exit code 0 when its window is closed.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace {

TEST(ApplicationProcess, StartsWithTitleIconFocusAndEndsWithZeroWhenClosed) {
  char outPath[] = "/tmp/lagoral_probe_outXXXXXX";
  const int outFd = mkstemp(outPath);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  char* argv[] = {const_cast<char*>(LAGORAL_PROBE), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, LAGORAL_PROBE, &actions, nullptr, argv, environ), 0);
  int status = 0;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  close(outFd);
  std::ifstream in(outPath);
  std::stringstream report;
  report << in.rdbuf();
  unlink(outPath);

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const QStringList lines = QString::fromStdString(report.str()).split('\n', Qt::SkipEmptyParts);
  // The probe's file is LAGORAL.PROBE: the title rule gives "Lagoral".
  EXPECT_TRUE(lines.contains("title=Lagoral")) << report.str();
  EXPECT_TRUE(lines.contains("icon=set")) << report.str();
  EXPECT_TRUE(lines.contains("caption=Lagoral 1.0        Por Orvandel      Jul/2002            "
                             "orvandel@example.com"))
      << report.str();
  EXPECT_TRUE(lines.contains("focus=Button1")) << report.str();
  EXPECT_TRUE(lines.contains("after-tab=edt1")) << report.str();
}

}  // namespace
