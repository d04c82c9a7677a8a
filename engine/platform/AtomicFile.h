#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileRead.h"

namespace hs {

// Whole-file reads and crash-safe writes: a write goes to a temporary file in
// the same folder, is flushed and synced, renamed over the old file, and the
// folder is synced, so a reader sees the old or the new file, never a mix.
class AtomicFile {
 public:
  // False (and `error` set) when the file could not be written; the old file is
  // then untouched.
  static bool Write(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string* error = nullptr);
  static bool Write(const std::string& path, const std::string& text, std::string* error = nullptr);
  // Regular files only: a folder, a FIFO, a device, a dangling link or a file
  // over `maxBytes` reads as nothing, with `error` saying why. Never throws.
  // (engine/core/FileRead.h, which content reads use too.)
  static constexpr size_t kMaxReadBytes = kMaxFileReadBytes;
  static std::optional<std::vector<uint8_t>> Read(const std::string& path,
                                                  std::string* error = nullptr,
                                                  size_t maxBytes = kMaxReadBytes);
  static std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr,
                                             size_t maxBytes = kMaxReadBytes);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
  // Copies `from` over `to` with the same atomic write.
  static bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
};

// The persistent data folder (ends with '/'): --data-dir, or the platform's
// per-user folder from an absolute $XDG_DATA_HOME or $HOME.
class DataFolder {
 public:
  // False (with `why` saying to pass --data-dir) when no folder is set and the
  // environment gives none that is this user's own.
  static bool Resolve(std::string* why);
  // Empty, logged and read-only when Resolve fails.
  static const std::string& Path();
  // Overrides the folder (--data-dir, tests); created when missing. False when
  // it cannot be made or is not a folder.
  static bool Set(const std::string& path, std::string* why = nullptr);
  static std::string File(const std::string& name) { return Path() + name; }
  // While set, saves and settings are not written (a second copy of the game
  // run read-only, or no folder at all).
  static bool ReadOnly();
  static void ReadOnly(bool on);
};

// One owner per data folder: an exclusive flock on a lock file inside it,
// held as long as the object lives. Another process, or another Acquire in
// this one, is refused while it is held.
class FolderLock {
 public:
  static constexpr const char* kFileName = "headscratch.lock";
  static std::unique_ptr<FolderLock> Acquire(const std::string& folder, std::string* why);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace hs
