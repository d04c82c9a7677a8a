#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

// Packaged content by name, relative to the content folder ("Sounds/Button",
// "tracks/Main", "Localization"). Other kinds (textures, audio clips) are made
// by their own module from Resolve / LoadBytes.
class Resources {
 public:
  // --content DIR. Without it the root is the first that exists of $HS_CONTENT,
  // ./content and <exe dir>/../content (./content when none does).
  static void SetRoot(std::string dir);
  // A content name stays inside the content folder: no ".." part, no leading
  // "/", no NUL. Every lookup below refuses (and logs) any other name.
  static bool IsSafeName(std::string_view name);
  // Content files bigger than this are refused rather than read into memory.
  static constexpr size_t kMaxFileBytes = size_t{64} << 20;
  // A copy: the asset worker reads it while the main thread may set it.
  static std::string Root();
  // "Sounds/Button" -> <root>/Sounds/Button.<ext> for the first ext that exists
  // (exts may be given with or without the dot), or the exact name when it
  // exists; empty string when nothing matches.
  static std::string Resolve(const std::string& path, const std::vector<std::string>& exts = {});
  // Tries .json, .csv, .txt, then the exact name.
  static std::optional<std::string> LoadText(const std::string& path);
  // The exact name, else the first file (by name) in its folder with that stem.
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
  // File names in a folder without extension, sorted, each once.
  static std::vector<std::string> List(const std::string& folder);
  // Read on a worker thread; `done` runs on the main thread (Scene::Post of the
  // scene active at the call) in a later frame. Dropped if that scene is gone.
  static void LoadTextAsync(const std::string& path,
                            std::function<void(std::optional<std::string>)> done);
  static void LoadBytesAsync(const std::string& path,
                             std::function<void(std::optional<std::vector<uint8_t>>)> done);

  // Blocks until every async read started so far has finished and posted its
  // completion (tests and shutdown; never needed by the game).
  static void WaitIdle();
};

}  // namespace hs
