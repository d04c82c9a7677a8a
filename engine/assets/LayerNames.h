#pragma once
#include <string>

namespace hs {

class FieldContext;
class Value;

// The names of the 32 object layers (GameObject::layer): the "layers" object of
// content/settings.json ({"8": "Target"}) over the built-in defaults: 0 Default,
// 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI. Scene files name layers, so
// the table lives with the loader; LayerMask (engine/physics) builds on it.
class LayerNames {
 public:
  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  // Empty for a layer without a name.
  static std::string LayerToName(int layer);
  // Names a layer (tests, tools); "" removes the name.
  static void SetLayerName(int layer, const std::string& name);
  // Back to the defaults plus content/settings.json (reads the file again).
  static void Reload();
};

// Reads a GameObject's "layer": an index 0..31 or a layer name.
bool ReadLayer(const Value& v, int& out, const FieldContext& ctx);

}  // namespace hs
