/*
 * Keeps attribution on the local machine: each event becomes one line in a file, and the
 * conversion answer is a fixed one. Init has to come before Start, which uses the app id and
 * callback stored there. SendEvent does not wait for either call; it writes with whatever app id
 * is set by then.
 */
#include "engine/services/LocalAttribution.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WallClock.h"

namespace hs {
namespace {
// Text from callers passes through here so that broken UTF-8 cannot spoil a JSON line.
std::string Clean(const std::string& s) { return EncodeUtf8(DecodeUtf8(s)); }

}  // namespace

void LocalAttribution::Init(
    const std::string& devKey, const std::string& appId,
    std::function<void(const std::map<std::string, std::string>&)> onConversionData) {
  // Only whether a key was given is kept; an empty one brings a warning but stops nothing.
  hasKey_ = !devKey.empty();
  appId_ = appId;
  onConversion_ = std::move(onConversionData);
  if (!hasKey_) Log::Warning("[Attribution] no developer key is set (services/attributionDevKey)");
}

void LocalAttribution::Start() {
  if (started_) return;
  // Set before the callback runs, so a Start made from inside it returns early.
  started_ = true;
  if (debug_) Log::Info("[Attribution] started for " + appId_);
  // Nothing attributes a desktop install: it reads as organic.
  if (onConversion_) onConversion_({{"af_status", "Organic"}, {"is_first_launch", "true"}});
}

void LocalAttribution::SendEvent(const std::string& name, const Values& values) {
  Value line = Value::MakeObject();
  line.Set("time", WallClock::IsoUtc(WallClock::NowUnixMillis()));
  line.Set("appId", Clean(appId_));
  line.Set("name", Clean(name));
  Value list = Value::MakeArray();
  for (const auto& [k, v] : values) {
    Value pair = Value::MakeArray();
    pair.PushBack(Clean(k));
    pair.PushBack(Clean(v));
    list.PushBack(std::move(pair));
  }
  line.Set("values", std::move(list));
  std::string path = DataFolder::File(kFileName);
  std::string error;
  if (!DataFolder::MayWrite(path)) return;  // a read-only run keeps the owner's file as it is
  if (!AtomicFile::Append(path, line.ToJson() + "\n", &error))
    Log::Warning("[Attribution] " + error);
  else if (debug_)
    Log::Info("[Attribution] " + line.ToJson());
}

}  // namespace hs
