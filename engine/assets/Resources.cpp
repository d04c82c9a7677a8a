/*
 * Turns content names into files below one root folder and reads them, either directly or as jobs
 * on the asset worker. Names pass through Join, which checks them and prefixes the root, and then
 * through a search that can fill in a missing extension. The root is the only state that changes
 * between calls; a mutex guards it because worker jobs ask for it too. The async loads run the
 * same reads on the worker and pass the result to the post box of the scene that was active when
 * the request was made.
 */
#include "engine/assets/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>

#include "engine/assets/AssetWorker.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace fs = std::filesystem;

namespace hs {
namespace {

// A name as a log line can show it (a NUL would end the line early).
std::string Printable(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\0')
      out += "\\0";
    else
      out += c;
  }
  return out;
}

std::mutex gRootMutex;
std::string gRoot;
bool gRootSet = false;

bool IsDir(const fs::path& p) {
  // With an error_code a filesystem error reads as false instead of throwing.
  std::error_code ec;
  return fs::is_directory(p, ec);
}
bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Candidates in order of preference; an HS_CONTENT that names no folder is passed over.
std::string DefaultRoot() {
  if (const char* env = std::getenv("HS_CONTENT"); env && *env && IsDir(env)) return env;
  if (IsDir("content")) return "content";
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two levels up from the binary: /opt/game/bin/app gives /opt/game/content.
    fs::path candidate = exe.parent_path().parent_path() / "content";
    if (IsDir(candidate)) return candidate.string();
  }
  // No folder was found, so later lookups under this relative name simply miss.
  return "content";
}

// Empty when the name would leave the content folder (refused and logged).
std::string Join(const std::string& root, const std::string& path) {
  if (path.empty()) return root;
  if (!Resources::IsSafeName(path)) {
    Log::Error("[Resources] refused the content name \"" + Printable(path) +
               "\": names stay inside the content folder (no \"..\", no leading \"/\", no NUL)");
    return {};
  }
  return root + "/" + path;
}

// The exact file, or the first file in its folder (by name) with that stem.
std::string ResolveAnyExtension(const std::string& path) {
  std::string exact = Join(Resources::Root(), path);
  if (exact.empty()) return {};
  if (IsFile(exact)) return exact;
  fs::path p(exact);
  std::error_code ec;
  // The sorted set makes the choice independent of directory order: with hit.wav and hit.ogg
  // present, "hit" gives hit.ogg.
  std::set<std::string> matches;
  for (fs::directory_iterator it(p.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().stem() == p.filename())
      matches.insert(it->path().string());
  return matches.empty() ? std::string() : *matches.begin();
}

// Null without an active scene. The async loads call this before posting their job, so the result
// belongs to the scene of the request, not to one activated meanwhile.
std::shared_ptr<ScenePostBox> CurrentPostBox() {
  Scene* s = Scene::Active();
  return s ? s->postBox() : nullptr;
}

}  // namespace

// Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes. The empty name
// is accepted and stands for the root itself.
bool Resources::IsSafeName(std::string_view name) {
  if (name.empty()) return true;
  if (name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) slash = name.size();
    if (name.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

// Trailing slashes go because Join adds its own; a lone "/" is kept.
void Resources::SetRoot(std::string dir) {
  std::lock_guard lock(gRootMutex);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  gRoot = std::move(dir);
  gRootSet = true;
}

std::string Resources::Root() {
  std::lock_guard lock(gRootMutex);
  if (!gRootSet) {
    gRoot = DefaultRoot();
    gRootSet = true;
  }
  // Returned by value, so the caller's copy stays valid after the lock is released.
  return gRoot;
}

std::string Resources::Resolve(const std::string& path, const std::vector<std::string>& exts) {
  std::string base = Join(Root(), path);
  if (base.empty()) return {};
  // A name that already ends in one of the extensions is looked up as it is
  // first ("settings.json" is not "settings.json.json").
  const size_t dot = base.rfind('.');
  // The dot must lie in the last path part: in "content/v1.2/map" it belongs to a folder and is no
  // extension.
  if (dot != std::string::npos && base.find('/', dot) == std::string::npos) {
    const std::string_view ext = std::string_view(base).substr(dot + 1);
    for (const std::string& e : exts)
      if (std::string_view(e).substr(e.starts_with('.') ? 1 : 0) == ext) {
        if (IsFile(base)) return base;
        break;
      }
  }
  for (const std::string& e : exts) {
    if (e.empty()) continue;
    std::string file = base + (e.front() == '.' ? e : "." + e);
    if (IsFile(file)) return file;
  }
  // The bare name comes last, which also finds files whose extension is not in the list.
  return IsFile(base) ? base : std::string();
}

namespace {

// Reads `file`; false (nothing read, nothing said) when there is no regular
// file there, so the caller tries its next name. Each name is opened once,
// without a look before (a start reads hundreds of content files).
bool ReadIfThere(const std::string& file, std::optional<std::vector<uint8_t>>& out) {
  std::string why;
  bool absent = false;
  out = ReadRegularFile(file, &why, Resources::kMaxFileBytes, &absent);
  if (out) return true;
  if (absent) return false;
  // A file that exists but cannot be read still returns true with `out` empty. That ends the
  // caller's search, so a file with a lower-ranked name never silently takes its place.
  Log::Error("[Resources] cannot read " + why);
  return true;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
  static const std::vector<std::string> kExts = {".json", ".csv", ".txt"};
  std::string base = Join(Root(), path);
  if (base.empty()) return std::nullopt;
  // The names Resolve looks through, in its order.
  std::vector<std::string> names;
  const size_t dot = base.rfind('.');
  if (dot != std::string::npos && base.find('/', dot) == std::string::npos) {
    const std::string_view ext = std::string_view(base).substr(dot + 1);
    for (const std::string& e : kExts)
      if (std::string_view(e).substr(1) == ext) {
        names.push_back(base);
        break;
      }
  }
  // For "a.json" the order is a.json, a.json.json, a.json.csv, a.json.txt and a.json again; for
  // "a" it is a.json, a.csv, a.txt, a.
  for (const std::string& e : kExts) names.push_back(base + e);
  names.push_back(base);
  std::optional<std::vector<uint8_t>> bytes;
  for (const std::string& name : names)
    if (ReadIfThere(name, bytes)) break;
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
  std::string exact = Join(Root(), path);
  if (exact.empty()) return std::nullopt;
  std::optional<std::vector<uint8_t>> data;
  // Only an absent file falls through to the folder search below; a failed read returns nullopt
  // here.
  if (ReadIfThere(exact, data)) return data;
  std::string file = ResolveAnyExtension(path);
  if (file.empty()) return std::nullopt;
  ReadIfThere(file, data);
  return data;
}

std::vector<std::string> Resources::List(const std::string& folder) {
  // Sorts the stems and merges equal ones: hit.ogg and hit.wav are listed as one "hit". Subfolders
  // are not entered.
  std::set<std::string> names;
  std::error_code ec;
  std::string dir = Join(Root(), folder);
  if (dir.empty()) return {};
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) names.insert(it->path().stem().string());
  return {names.begin(), names.end()};
}

void Resources::LoadTextAsync(const std::string& path,
                              std::function<void(std::optional<std::string>)> done) {
  auto box = CurrentPostBox();
  // The job holds its own share of the box, so the box outlives the read. Without a box the result
  // is dropped and `done` is not called. Both lambdas are mutable because captures of a const
  // lambda would be copied, not moved.
  AssetWorker().Post([path, box, done = std::move(done)]() mutable {
    auto text = LoadText(path);
    if (box)
      box->Post([done = std::move(done), text = std::move(text)]() mutable {
        if (done) done(std::move(text));
      });
  });
}

void Resources::LoadBytesAsync(const std::string& path,
                               std::function<void(std::optional<std::vector<uint8_t>>)> done) {
  auto box = CurrentPostBox();
  AssetWorker().Post([path, box, done = std::move(done)]() mutable {
    auto bytes = LoadBytes(path);
    if (box)
      box->Post([done = std::move(done), bytes = std::move(bytes)]() mutable {
        // `done` gets nullopt when the load failed, so callers have to check before using the
        // bytes.
        if (done) done(std::move(bytes));
      });
  });
}

void Resources::WaitIdle() { AssetWorker().WaitIdle(); }

}  // namespace hs
