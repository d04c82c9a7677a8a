#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/FieldTraits.h"
#include "engine/assets/LayerNames.h"

namespace hs {

// A set of the 32 collision layers (GameObject::layer) as bits. Layer names are
// those of engine/assets/LayerNames.h (content/settings.json over the defaults).
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value_(bits) {}  // NOLINT: masks are plain bits too
  constexpr uint32_t value() const { return value_; }
  constexpr void value(uint32_t v) { value_ = v; }
  constexpr operator uint32_t() const { return value_; }  // NOLINT
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value_ >> layer) & 1u;
  }

  static constexpr uint32_t kAll = 0xffffffffu;
  // Layers that point queries see when no mask is given: all but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

  // Bits of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string> names);
  static uint32_t GetMask(const std::vector<std::string>& names);
  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  // Empty for a layer without a name.
  static std::string LayerToName(int layer);

  // Names a layer (tests, tools); "" removes the name.
  static void SetLayerName(int layer, const std::string& name);
  // Back to the defaults plus content/settings.json (reads the file again).
  static void ReloadNames();

 private:
  uint32_t value_ = 0;
};

// In files: a layer name, an array of names, or the bits as an integer.
template <>
struct FieldTraits<LayerMask> {
  static bool Read(const Value& v, LayerMask& out, const FieldContext& ctx);
};

}  // namespace hs
