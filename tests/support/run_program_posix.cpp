/*
 * Starts a program with posix_spawnp, its standard output and error redirected to files, waits for
 * it to end and reads the files back into the outcome. The overload without an environment passes
 * an empty change to the other. As the output goes to files, not pipes, the child cannot block on
 * a full pipe during the wait.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "run_program.h"

extern char** environ;

namespace lagoral::test {

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

ProgramOutcome RunProgram(const std::vector<std::string>& argv, const char* stdoutFile) {
  return RunProgram(argv, EnvironmentChange{}, stdoutFile);
}

ProgramOutcome RunProgram(const std::vector<std::string>& argv, const EnvironmentChange& env,
                          const char* stdoutFile) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // Names in env are left out here and added below only with a value, so none is passed twice
    // and an empty value removes it.
    if (!env.contains(entry.substr(0, entry.find('=')))) environment.push_back(entry);
  }
  for (const auto& [name, value] : env) {
    if (!value.empty()) environment.push_back(name + "=" + value);
  }
  // These pointers reach into the strings of environment, which must not grow from here on.
  std::vector<char*> envp;
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  char outPath[] = "/tmp/lagoral_run_outXXXXXX";
  char errPath[] = "/tmp/lagoral_run_errXXXXXX";
  const int outFd = stdoutFile ? open(stdoutFile, O_WRONLY) : mkstemp(outPath);
  const int errFd = mkstemp(errPath);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ProgramOutcome outcome;
  pid_t pid;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal gives 128 plus its number, as in shells: SIGKILL (9) gives 137.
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

}  // namespace lagoral::test
