#include "engine/platform/PlayerPrefs.h"

#include "engine/core/GlobalServices.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"

namespace hs {
namespace {
using Entry = std::variant<int, float, std::string>;
std::mutex gMutex;
std::map<std::string, Entry> gPrefs;
bool gLoaded = false;
// The last file handed to the writer and its bytes: saving the same again
// (a start saves several times over) writes nothing.
std::string gSavedPath, gSavedBytes;
// Preferences are a handful of small values; anything bigger is not ours.
constexpr size_t kMaxFileBytes = size_t{4} << 20;

void LoadLocked() {
  if (gLoaded) return;
  gLoaded = true;
  gPrefs.clear();
  gSavedPath.clear();
  gSavedBytes.clear();
  std::string path = PlayerPrefs::FilePath();
  std::string why;
  auto text = AtomicFile::ReadText(path, &why, kMaxFileBytes);
  if (!text) {
    // No file is a first run; anything else in its place is worth a line.
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
      Log::Error("PlayerPrefs: cannot read " + why + "; starting with empty preferences");
    return;
  }
  std::string err;
  Value v = Value::ParseJson(*text, &err);
  if (!v.IsObject()) {
    Log::Error("PlayerPrefs: " + path + " is corrupt (" + (err.empty() ? "not an object" : err) +
               "); starting with empty preferences");
    return;
  }
  // Stored as {"key": {"i": 1}} / {"f": 1.5} / {"s": "text"} so the type survives.
  for (const auto& [k, e] : v.AsMembers()) {
    if (const Value* i = e.Find("i"); i && i->IsInt())
      gPrefs[k] = static_cast<int>(i->AsInt());
    else if (const Value* f = e.Find("f"); f && f->IsNumber())
      gPrefs[k] = f->AsFloat();
    else if (const Value* s = e.Find("s"); s && s->IsString())
      gPrefs[k] = s->AsString();
  }
}
}  // namespace

std::string PlayerPrefs::FilePath() { return DataFolder::File("prefs.json"); }

void PlayerPrefs::SetInt(const std::string& key, int value) {
  std::lock_guard l(gMutex);
  LoadLocked();
  gPrefs[key] = value;
}
int PlayerPrefs::GetInt(const std::string& key, int def) {
  std::lock_guard l(gMutex);
  LoadLocked();
  auto it = gPrefs.find(key);
  if (it == gPrefs.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return def;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  std::lock_guard l(gMutex);
  LoadLocked();
  gPrefs[key] = value;
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
  std::lock_guard l(gMutex);
  LoadLocked();
  auto it = gPrefs.find(key);
  if (it == gPrefs.end()) return def;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return def;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  std::lock_guard l(gMutex);
  LoadLocked();
  gPrefs[key] = value;
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  std::lock_guard l(gMutex);
  LoadLocked();
  auto it = gPrefs.find(key);
  if (it == gPrefs.end()) return def;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return def;
}
bool PlayerPrefs::HasKey(const std::string& key) {
  std::lock_guard l(gMutex);
  LoadLocked();
  return gPrefs.count(key) > 0;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
  std::lock_guard l(gMutex);
  LoadLocked();
  gPrefs.erase(key);
}
void PlayerPrefs::DeleteAll() {
  std::lock_guard l(gMutex);
  LoadLocked();
  gPrefs.clear();
}
void PlayerPrefs::Save() {
  BackgroundWrites::Report();  // an earlier save that failed
  std::lock_guard l(gMutex);
  LoadLocked();
  if (DataFolder::ReadOnly()) return;
  Value root = Value::MakeObject();
  for (const auto& [k, e] : gPrefs) {
    Value v = Value::MakeObject();
    if (auto* i = std::get_if<int>(&e))
      v.Set("i", *i);
    else if (auto* f = std::get_if<float>(&e))
      v.Set("f", *f);
    else
      v.Set("s", std::get<std::string>(e));
    root.Set(k, std::move(v));
  }
  std::string path = FilePath(), bytes = root.ToJson(1);
  if (path == gSavedPath && bytes == gSavedBytes) return;
  gSavedPath = path;
  gSavedBytes = bytes;
  // Handed over under the lock: saves reach the writer in the order they were made.
  BackgroundWrites::Write(path, std::move(bytes), "PlayerPrefs: cannot save: ");
}
void PlayerPrefs::Reload() {
  BackgroundWrites::Flush();  // the file read next is the last one saved
  std::lock_guard l(gMutex);
  gLoaded = false;
  gPrefs.clear();
}

HS_REGISTER_RESET(PlayerPrefs, GlobalServices::kPlatform, [] { PlayerPrefs::Reload(); })

}  // namespace hs
