#include "engine/services/JsonlAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"

namespace hs {
namespace {
// From the game's seeded source (a window run seeds it fresh), so that a
// replayed session writes the same ids as its recording.
std::string RandomId() {
  std::mt19937_64 gen((static_cast<uint64_t>(Random::NextSeed()) << 32) ^ Random::NextSeed());
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 2; ++i) {
    uint64_t v = gen();
    for (int k = 0; k < 16; ++k, v >>= 4) s += hex[v & 15];
  }
  return s;
}

// Text from callers may hold broken UTF-8; the line must stay valid JSON.
std::string Clean(const std::string& s) { return EncodeUtf8(DecodeUtf8(s)); }

// Before a write that would take the log past its size, the log moves to
// "analytics.jsonl.1" (older ones shift up, the oldest goes).
void RotateIfFull(const std::string& file, size_t adding) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || st.st_size == 0) return;
  if (static_cast<uint64_t>(st.st_size) + adding <= JsonlAnalytics::kRotateBytes) return;
  std::string error;
  if (!AtomicFile::Rotate(file, JsonlAnalytics::kKeepRotated, &error))
    Log::Warning("[Analytics] " + error);
}
}  // namespace

JsonlAnalytics::JsonlAnalytics() : session_(RandomId()) {
  player_ = PlayerPrefs::GetString(kPlayerKey);
  if (player_.empty()) {
    player_ = RandomId();
    PlayerPrefs::SetString(kPlayerKey, player_);
  }
}

JsonlAnalytics::~JsonlAnalytics() {
  writer_.Stop();
  WriteOut();
}

void JsonlAnalytics::LogEvent(const std::string& name, const Params& params) {
  Value line = Value::MakeObject();
  line.Set("time", WallClock::IsoUtc(WallClock::NowUnixMillis()));
  line.Set("session", session_);
  line.Set("player", player_);
  line.Set("name", Clean(name));
  Value list = Value::MakeArray();
  for (const auto& [k, v] : params) {
    Value pair = Value::MakeArray();
    pair.PushBack(Clean(k));
    pair.PushBack(Clean(v));
    list.PushBack(std::move(pair));
  }
  line.Set("params", std::move(list));
  std::lock_guard l(m_);
  if (!user_.empty()) {
    Value user = Value::MakeObject();
    for (const auto& [k, v] : user_) user.Set(k, v);
    line.Set("user", std::move(user));
  }
  // The file is chosen now: a data folder changed later does not move this event.
  buffer_.emplace_back(DataFolder::File(kFileName), line.ToJson() + "\n");
  if (buffer_.size() > kMaxBuffered) buffer_.erase(buffer_.begin());
  // One append waiting is enough: it takes every event buffered by then.
  writer_.Post("append", [this] { WriteOut(); });
}

void JsonlAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  std::lock_guard l(m_);
  if (value.empty())
    user_.erase(name);
  else
    user_[Clean(name)] = Clean(value);
}

void JsonlAnalytics::Flush() { WriteOut(); }

void JsonlAnalytics::WriteOut() {
  std::lock_guard w(writeM_);
  std::vector<std::pair<std::string, std::string>> lines;
  {
    std::lock_guard l(m_);
    lines.swap(buffer_);
  }
  if (lines.empty()) return;
  static std::set<std::string> warned;  // under writeM_
  std::vector<std::pair<std::string, std::string>> kept;
  size_t i = 0;
  while (i < lines.size()) {
    const std::string& file = lines[i].first;
    std::string bytes;
    size_t j = i;
    for (; j < lines.size() && lines[j].first == file; ++j) bytes += lines[j].second;
    if (!DataFolder::MayWrite(file)) {  // a read-only run: the events go nowhere
      i = j;
      continue;
    }
    RotateIfFull(file, bytes.size());
    std::string error;
    if (!AtomicFile::Append(file, bytes, &error)) {
      // Kept for the next try; a file that can never be written (a folder in
      // its place) is reported once.
      if (warned.insert(file).second) Log::Warning("[Analytics] " + error);
      kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                  lines.begin() + static_cast<std::ptrdiff_t>(j));
    }
    i = j;
  }
  if (kept.empty()) return;
  std::lock_guard l(m_);
  kept.insert(kept.end(), buffer_.begin(), buffer_.end());
  if (kept.size() > kMaxBuffered)
    kept.erase(kept.begin(),
               kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - kMaxBuffered));
  buffer_.swap(kept);
}

}  // namespace hs
