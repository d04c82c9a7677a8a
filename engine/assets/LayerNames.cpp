/*
 * Keeps one process-wide table of 32 layer names and turns scene file values into layer indices
 * with it. The table is filled on first use from built-in defaults overlaid with settings.json,
 * and lookups, renames and ReadLayer then share it.
 */
#include "engine/assets/LayerNames.h"

#include <array>
#include <cstdlib>

#include "engine/assets/FieldTraits.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace hs {
namespace {

struct NameTable {
  std::array<std::string, 32> names;
  bool loaded = false;
};

NameTable& Table() {
  static NameTable t;
  return t;
}

void LoadDefaults(NameTable& t) {
  // Clearing first makes a reload drop names from SetLayerName or an earlier file.
  t.names = {};
  t.names[0] = "Default";
  t.names[1] = "TransparentFX";
  t.names[2] = "Ignore Raycast";
  t.names[4] = "Water";
  t.names[5] = "UI";
  if (auto text = Resources::LoadText("settings.json")) {
    std::string err;
    Value settings = Value::ParseJson(*text, &err);
    const Value& layers = settings["layers"];
    if (!err.empty() || !settings.IsObject() || !(layers.IsNull() || layers.IsObject())) {
      // Pieces find their colliders by layer name: without the names the
      // levels cannot be played.
      Log::Error(Resources::Root() + "/settings.json: " +
                 (!err.empty()           ? "malformed JSON: " + err
                  : !settings.IsObject() ? std::string("/: expected object")
                                         : std::string("/layers: expected object")) +
                 "; the game stops");
      Application::Fail(1);
    }
    for (const auto& [key, name] : layers.AsMembers()) {
      char* end = nullptr;
      long index = std::strtol(key.c_str(), &end, 10);
      // The whole key must be a number: "8" gives 8, while "8x" stops at the x and "32" is out of
      // range. A bad entry is skipped and the rest still load.
      if (end == key.c_str() || *end || index < 0 || index > 31 || !name.IsString()) {
        Log::Warning("settings.json: /layers/" + key + ": expected \"0\"..\"31\": \"name\"");
        continue;
      }
      t.names[index] = name.AsString();
    }
  }
  t.loaded = true;
}

NameTable& Names() {
  NameTable& t = Table();
  if (!t.loaded) LoadDefaults(t);
  return t;
}

}  // namespace

int LayerNames::NameToLayer(const std::string& name) {
  const auto& n = Names().names;
  for (int i = 0; i < 32; ++i)
    if (!name.empty() && n[i] == name) return i;
  return -1;
}

std::string LayerNames::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names().names[layer];
}

void LayerNames::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer > 31) return;
  // Going through Names() loads the table first, so a later first lookup cannot overwrite this
  // name.
  Names().names[layer] = name;
}

void LayerNames::Reload() { LoadDefaults(Table()); }

bool ReadLayer(const Value& v, int& out, const FieldContext& ctx) {
  if (v.IsInt()) {
    // The range is checked before the cast to int, so a huge number cannot wrap into 0..31. On
    // failure `out` keeps its old value.
    if (v.AsInt() < 0 || v.AsInt() > 31) {
      ctx.Error("a layer is 0..31, got " + std::to_string(v.AsInt()));
      return false;
    }
    out = static_cast<int>(v.AsInt());
    return true;
  }
  if (v.IsString()) {
    int l = LayerNames::NameToLayer(v.AsString());
    if (l < 0) {
      ctx.Error("unknown layer \"" + v.AsString() + "\"");
      return false;
    }
    out = l;
    return true;
  }
  return ctx.TypeError("a layer name or index", v);
}

}  // namespace hs
