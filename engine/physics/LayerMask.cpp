/*
 * Turns layer names into mask bits, for code through GetMask and for files through
 * FieldTraits::Read. The names themselves live in LayerNames.
 */
#include "engine/physics/LayerMask.h"

#include "engine/assets/LayerNames.h"
#include "engine/core/Value.h"

namespace hs {

int LayerMask::NameToLayer(const std::string& name) { return LayerNames::NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return LayerNames::LayerToName(layer); }

uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
  uint32_t bits = 0;
  // Negative layers are skipped because they cannot be shifted by; names on layers 0 and 3 give 1
  // | 8 = 9.
  for (const auto& n : names)
    if (int l = NameToLayer(n); l >= 0) bits |= 1u << l;
  return bits;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  return GetMask(std::vector<std::string>(names));
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  LayerNames::SetLayerName(layer, name);
}

void LayerMask::ReloadNames() { LayerNames::Reload(); }

bool FieldTraits<LayerMask>::Read(const Value& v, LayerMask& out, const FieldContext& ctx) {
  if (v.IsInt()) {
    // A negative integer keeps its bit pattern, so -1 selects all 32 layers.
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
    // Goes on after a bad name, so out still collects the good layers when the result is false.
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
