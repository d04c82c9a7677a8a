#pragma once

namespace hs {

class ComponentRegistry;

// The UI framework's components for scene files (UIAnimation, UICore,
// UIManager, UIToast, UIToggle). Call once at start-up:
// ComponentRegistry::Instance().Use(&RegisterGameUiComponents).
void RegisterGameUiComponents(ComponentRegistry& r);

}  // namespace hs
