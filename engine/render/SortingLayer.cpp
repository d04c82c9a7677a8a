/*
 * Keeps one process-wide ordered list of layer names, where a name's index is its draw value, and
 * a counter that tells callers when a replaced list may have made their stored index stale.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace hs {
namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> l = {"Background", "Default", "Foreground", "Top"};
  return l;
}
int& Version() {
  static int v = 1;
  return v;
}
}  // namespace

int SortingLayer::version() { return Version(); }

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  const auto& l = Layers();
  auto it = std::find(l.begin(), l.end(), name);
  if (it != l.end()) return static_cast<int>(it - l.begin());
  static std::set<std::string> reported;
  if (reported.insert(name).second)
    Log::Warning("SortingLayer: unknown layer \"" + name + "\"; drawn as Default");
  // The recursion ends at once because the starting list and SetLayers both guarantee a "Default"
  // entry.
  return GetLayerValueFromName("Default");
}

bool SortingLayer::Exists(const std::string& name) {
  const auto& l = Layers();
  return std::find(l.begin(), l.end(), name) != l.end();
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

void SortingLayer::SetLayers(std::vector<std::string> names) {
  // A missing "Default" goes last, so {"A", "B"} gives it value 2.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.push_back("Default");
  Layers() = std::move(names);
  ++Version();
}

}  // namespace hs
