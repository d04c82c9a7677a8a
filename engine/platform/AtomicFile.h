#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  static std::optional<std::vector<uint8_t>> Read(const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
  // Copies `from` over `to` with the same atomic write.
  static bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
};

// The persistent data folder (ends with '/').
class DataFolder {
 public:
  static const std::string& Path();
  // Overrides the folder (--data-dir, tests); created when missing.
  static void Set(const std::string& path);
  static std::string File(const std::string& name) { return Path() + name; }
};

}  // namespace hs
