#pragma once
// Runs a program to its end, as the start-up and autoplay benchmarks time the
// game binary. Standard error is thrown away; standard output goes to
// `stdoutPath` (or is thrown away too). True when it exited with status 0.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// What a finished child cost.
struct ChildRun {
  bool ok = false;
  long peakRssKiB = 0;  // the child's peak resident set
};

// The general form: `stderrPath` keeps standard error, `extraEnv` adds
// variables ("NAME=value") to this process's environment.
inline ChildRun RunChildWith(const char* const argv[], const char* stdoutPath,
                             const char* stderrPath, const std::vector<std::string>& extraEnv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath ? stdoutPath : "/dev/null",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, stderrPath ? stderrPath : "/dev/null",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  for (const std::string& e : extraEnv) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), env.data());
  posix_spawn_file_actions_destroy(&actions);
  ChildRun run;
  if (rc != 0) return run;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakRssKiB = usage.ru_maxrss;
  return run;
}

inline bool RunChild(const char* const argv[], const char* stdoutPath = nullptr) {
  return RunChildWith(argv, stdoutPath, nullptr, {}).ok;
}
