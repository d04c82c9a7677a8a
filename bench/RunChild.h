#pragma once
// Runs a program to its end, as the start-up and autoplay benchmarks time the
// game binary. Standard error is thrown away; standard output goes to
// `stdoutPath` (or is thrown away too). True when it exited with status 0.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// What a finished child cost.
struct ChildRun {
  bool ok = false;
  // The child's peak resident set: its own with watchPeak, else rusage's figure
  // (which also counts this process's memory).
  long peakRssKiB = 0;
};

// The general form: `stderrPath` keeps standard error, `extraEnv` adds
// variables ("NAME=value") to this process's environment.
// `watchPeak` reads the child's own peak memory while it runs (a few reads a
// hundredth of a second; off where only its time counts).
inline ChildRun RunChildWith(const char* const argv[], const char* stdoutPath,
                             const char* stderrPath, const std::vector<std::string>& extraEnv,
                             bool watchPeak = false) {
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
  // The child's own peak (VmHWM), read while it runs: the rusage figure also
  // counts the memory of this process, which the child was started from
  // before it became the program (a bench that loaded the game itself would
  // read as the child's peak).
  long hwm = 0;
  const std::string statusFile = "/proc/" + std::to_string(pid) + "/status";
  for (;;) {
    pid_t done = wait4(pid, &status, watchPeak ? WNOHANG : 0, &usage);
    if (done == pid) break;
    if (done < 0) return run;
    if (FILE* f = std::fopen(statusFile.c_str(), "r")) {
      char line[256];
      long kib = 0;
      while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) hwm = std::max(hwm, kib);
      std::fclose(f);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakRssKiB = hwm > 0 ? hwm : usage.ru_maxrss;
  return run;
}

inline bool RunChild(const char* const argv[], const char* stdoutPath = nullptr) {
  return RunChildWith(argv, stdoutPath, nullptr, {}).ok;
}
