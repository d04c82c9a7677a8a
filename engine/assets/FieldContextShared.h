#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace hs {

// What every FieldContext of one file shares: its name, the errors so far and
// the references waiting for the tree to be complete.
struct FieldContext::Shared {
  std::string file;
  std::vector<std::string> errors;
  struct PendingRef {
    std::string path, pointer;
    RefAssign assign;
  };
  std::vector<PendingRef> refs;
  std::vector<std::function<void()>> late;
  size_t maxErrors = 50;

  void AddError(const std::string& pointer, const std::string& problem);
  // Resolves every pending reference against `root`, then runs the late work.
  void ResolveAll(GameObject* root);
};

// Finds the object and optional component that `path` names below `root`;
// an error text when it does not resolve.
std::string ResolvePath(GameObject* root, const std::string& path, GameObject*& object,
                        Component*& named);

}  // namespace hs
