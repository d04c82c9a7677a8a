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
  // then untouched. A file of the data folder is refused while the folder is
  // read-only (DataFolder::MayWrite), whoever writes it.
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
  // Appends `bytes` to a log file (created when missing), first ending a line
  // that an earlier crash tore, so the next line stays whole. Refused like
  // Write in a read-only data folder.
  static bool Append(const std::string& path, const std::string& bytes,
                     std::string* error = nullptr);
  // Log rotation: "<path>.<keep-1>" becomes "<path>.<keep>" (the oldest goes),
  // ... "<path>" becomes "<path>.1". Refused like Write in a read-only folder.
  static bool Rotate(const std::string& path, int keep, std::string* error = nullptr);
  // "<path>.<keep>" ... "<path>.1", "<path>" that exist, oldest first.
  static std::vector<std::string> RotatedSet(const std::string& path, int keep);
  static bool Exists(const std::string& path);
  // Refused (false) in a read-only data folder.
  static bool Remove(const std::string& path);
  // Whether `name` is a temporary file of an interrupted write of this class
  // ("<file>.tmp<pid>_<n>") or of a save's backup ("<file>.bak.new").
  static bool IsLeftover(const std::string& name);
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
  // The one question every writer of the data folder asks: false for a path
  // inside the folder while it is read-only. Paths elsewhere (a report, a
  // screenshot the player asked for) are not the folder's to refuse.
  static bool MayWrite(const std::string& path);
  // The words a refused write reports.
  static constexpr const char* kReadOnlyReason = "the data folder is read-only in this run";
  // Removes the leftovers of writes a crash or kill interrupted (AtomicFile::
  // IsLeftover) at the folder's top level; returns how many. Only the folder's
  // owner calls it (after FolderLock::Acquire): a second copy's temporaries
  // may be live. Does nothing while read-only.
  static int ClearLeftovers();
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
