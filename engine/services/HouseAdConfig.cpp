/*
 * Keeps the house-ad settings in two layers: a base, taken from the settings resource or handed to
 * Set, and a separate group of overrides. Apply merges the two into the effective copy that
 * Current returns, so removing an override brings the base value back. The resource is read on the
 * first Current call, and the state lives in function-local statics without locking.
 */
#include "engine/services/HouseAdConfig.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace hs {
namespace {

struct Overrides {
  std::optional<double> fillRate;
  std::optional<int> loadMs;
  std::optional<AdFault> fault;
};

Overrides& Over() {
  static Overrides o;
  return o;
}

HouseAdConfig& Base() {
  static HouseAdConfig c;
  return c;
}

HouseAdConfig& Effective() {
  static HouseAdConfig c;
  return c;
}

bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

void ApplyDefaults(HouseAdConfig& c) {
  if (c.art.empty()) c.art = {"emoji:🧠", "emoji:🤔", "emoji:💡", "emoji:🧩"};
  if (c.lines.empty()) c.lines = {"Trick questions that twist your brain. Play Headscratch!"};
}

// Starts from a fresh copy of the base, so it can be run again after each change. Clamping follows
// the overrides because they arrive unchecked: a fill rate of 1.5 becomes 1 and a load time of -20
// becomes 0.
void Apply() {
  HouseAdConfig c = Base();
  const Overrides& o = Over();
  if (o.fillRate) c.fillRate = *o.fillRate;
  if (o.loadMs) c.loadMs = *o.loadMs;
  if (o.fault) c.fault = *o.fault;
  c.fillRate = std::clamp(c.fillRate, 0.0, 1.0);
  c.loadMs = std::max(0, c.loadMs);
  c.initMs = std::max(0, c.initMs);
  ApplyDefaults(c);
  Effective() = std::move(c);
}

void ReadFile(HouseAdConfig& c) {
  std::optional<std::string> text = Resources::LoadText("settings");
  if (!text) return;
  std::string error;
  Value root = Value::ParseJson(*text, &error);
  if (!error.empty()) {
    Log::Error("[HouseAds] settings.json: " + error);
    return;
  }
  const Value& h = root["ads"]["house"];
  if (!h.IsObject()) return;
  // A missing or rejected key leaves the field at its default. Values out of range are refused,
  // not clamped: a fillRate of 1.2 logs a warning and stays 1.
  auto number = [&h](const char* key, auto& out, double lo, double hi) {
    const Value* v = h.Find(key);
    if (!v) return;
    if (!v->IsNumber() || v->AsDouble() < lo || v->AsDouble() > hi) {
      Log::Warning(std::string("[HouseAds] settings.json: /ads/house/") + key +
                   ": expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
      return;
    }
    out = static_cast<std::remove_reference_t<decltype(out)>>(v->AsDouble());
  };
  number("fillRate", c.fillRate, 0, 1);
  number("loadMs", c.loadMs, 0, 600000);
  number("initMs", c.initMs, 0, 600000);
  number("interstitialSeconds", c.interstitialSeconds, 0, 600);
  number("rewardedSeconds", c.rewardedSeconds, 0, 600);
  number("appOpenSeconds", c.appOpenSeconds, 0, 600);
  number("bannerHeight", c.bannerHeight, 0, 1920);
  // The upper bound is the largest uint32_t, so the cast cannot overflow.
  number("seed", c.seed, 0, 4294967295.0);
  if (const Value* f = h.Find("fault")) {
    if (!f->IsString() || !HouseAdConfig::ParseFault(f->AsString(), &c.fault))
      Log::Warning(
          "[HouseAds] settings.json: /ads/house/fault: expected \"none\", \"load\" or \"display\"");
  }
  auto strings = [&h](const char* key, std::vector<std::string>& out) {
    const Value& list = h[key];
    for (const Value& v : list.AsArray())
      if (v.IsString() && !v.AsString().empty()) out.push_back(v.AsString());
  };
  strings("units", c.units);
  strings("art", c.art);
  strings("lines", c.lines);
}

void EnsureLoaded() {
  if (Loaded()) return;
  // Set before reading, so that a missing or malformed file is not parsed again on every Current
  // call; the defaults then hold until Reload or Set.
  Loaded() = true;
  HouseAdConfig c;
  ReadFile(c);
  Base() = std::move(c);
  Apply();
}

}  // namespace

const HouseAdConfig& HouseAdConfig::Current() {
  EnsureLoaded();
  return Effective();
}

void HouseAdConfig::Reload() {
  Loaded() = false;
  EnsureLoaded();
}

void HouseAdConfig::Set(const HouseAdConfig& config) {
  // Marking the settings loaded keeps a later Current from replacing this configuration with the
  // file.
  Loaded() = true;
  Base() = config;
  Apply();
}

void HouseAdConfig::OverrideFillRate(std::optional<double> rate) {
  Over().fillRate = rate;
  // Before the first load the override is only stored; the Apply in EnsureLoaded picks it up.
  if (Loaded()) Apply();
}
void HouseAdConfig::OverrideLoadMs(std::optional<int> ms) {
  Over().loadMs = ms;
  if (Loaded()) Apply();
}
void HouseAdConfig::OverrideFault(std::optional<AdFault> fault) {
  Over().fault = fault;
  if (Loaded()) Apply();
}
void HouseAdConfig::ClearOverrides() {
  Over() = {};
  if (Loaded()) Apply();
}

// On unknown text it returns false and leaves *out untouched, so ReadFile keeps the fault it had.
bool HouseAdConfig::ParseFault(const std::string& text, AdFault* out) {
  if (text == "none")
    *out = AdFault::None;
  else if (text == "load")
    *out = AdFault::Load;
  else if (text == "display")
    *out = AdFault::Display;
  else
    return false;
  return true;
}

const char* HouseAdConfig::FaultName(AdFault f) {
  switch (f) {
    case AdFault::None:
      return "none";
    case AdFault::Load:
      return "load";
    case AdFault::Display:
      return "display";
  }
  return "none";
}

}  // namespace hs
