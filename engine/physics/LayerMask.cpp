#include "engine/physics/LayerMask.h"

#include "engine/core/Value.h"

#include <array>
#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace hs {
namespace {

struct LayerNames {
  std::array<std::string, 32> names;
  bool loaded = false;
};

LayerNames& Table() {
  static LayerNames t;
  return t;
}

void LoadDefaults(LayerNames& t) {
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
      if (end == key.c_str() || *end || index < 0 || index > 31 || !name.IsString()) {
        Log::Warning("settings.json: /layers/" + key + ": expected \"0\"..\"31\": \"name\"");
        continue;
      }
      t.names[index] = name.AsString();
    }
  }
  t.loaded = true;
}

LayerNames& Names() {
  LayerNames& t = Table();
  if (!t.loaded) LoadDefaults(t);
  return t;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  const auto& n = Names().names;
  for (int i = 0; i < 32; ++i)
    if (!name.empty() && n[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names().names[layer];
}

uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
  uint32_t bits = 0;
  for (const auto& n : names)
    if (int l = NameToLayer(n); l >= 0) bits |= 1u << l;
  return bits;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  return GetMask(std::vector<std::string>(names));
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer > 31) return;
  Names().names[layer] = name;
}

void LayerMask::ReloadNames() { LoadDefaults(Table()); }

bool ReadLayer(const Value& v, int& out, const FieldContext& ctx) {
  if (v.IsInt()) {
    if (v.AsInt() < 0 || v.AsInt() > 31) {
      ctx.Error("a layer is 0..31, got " + std::to_string(v.AsInt()));
      return false;
    }
    out = static_cast<int>(v.AsInt());
    return true;
  }
  if (v.IsString()) {
    int l = LayerMask::NameToLayer(v.AsString());
    if (l < 0) {
      ctx.Error("unknown layer \"" + v.AsString() + "\"");
      return false;
    }
    out = l;
    return true;
  }
  return ctx.TypeError("a layer name or index", v);
}

bool FieldTraits<LayerMask>::Read(const Value& v, LayerMask& out, const FieldContext& ctx) {
  if (v.IsInt()) {
    out = static_cast<uint32_t>(v.AsInt());
    return true;
  }
  if (v.IsString()) {
    int l = 0;
    if (!ReadLayer(v, l, ctx)) return false;
    out = 1u << l;
    return true;
  }
  if (v.IsArray()) {
    uint32_t bits = 0;
    bool ok = true;
    for (size_t i = 0; i < v.size(); ++i) {
      int l = 0;
      if (ReadLayer(v[i], l, ctx.Child(i)))
        bits |= 1u << l;
      else
        ok = false;
    }
    out = bits;
    return ok;
  }
  return ctx.TypeError("a layer name, an array of layer names or a mask integer", v);
}

}  // namespace hs
