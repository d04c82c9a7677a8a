#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hs {

// The files written under a folder (and every folder below it), for tools
// that follow edits while the game runs. On Linux the kernel's inotify tells
// of each file closed after writing or moved into place, at once; elsewhere
// the folder's modification times are compared at most every 0.2 s.
class FileWatcher {
 public:
  // `kernel` false compares modification times even where inotify is there
  // (tests of the other platforms' way); `pollMs` is the least time between
  // two looks.
  explicit FileWatcher(std::string root, bool kernel = true, int pollMs = 200);
  ~FileWatcher();
  FileWatcher(const FileWatcher&) = delete;
  FileWatcher& operator=(const FileWatcher&) = delete;

  // The files changed or created since the last call, relative to the root
  // ("Level/Level_3.json"), sorted, each once.
  std::vector<std::string> Changed();
  bool kernelNotified() const { return fd_ >= 0; }
  const std::string& root() const { return root_; }

 private:
  void AddFolder(const std::string& relative);
  std::vector<std::string> Poll();

  std::string root_;
  int fd_ = -1;
  std::map<int, std::string> folders_;  // watch descriptor -> folder under the root
  // The poll's view: each file's modification time and size.
  std::map<std::string, std::pair<long long, long long>> seen_;
  std::chrono::steady_clock::time_point lastPoll_{};
  std::chrono::milliseconds pollEvery_;
};

}  // namespace hs
