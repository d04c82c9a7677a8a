#pragma once
#include <string>
#include <vector>

namespace hs {

// Named sorting layers, drawn in list order (then by order within a layer).
// The default list is Background, Default, Foreground, Top.
class SortingLayer {
 public:
  // Position in the draw order; an unknown name logs once and sorts as "Default".
  static int GetLayerValueFromName(const std::string& name);
  static bool Exists(const std::string& name);
  static const std::vector<std::string>& layers();
  static void SetLayers(std::vector<std::string> names);
  // Grows on every SetLayers (renderers re-read their layer's value).
  static int version();
};

}  // namespace hs
