#pragma once

namespace hs {

class ComponentRegistry;

// Registers the game screens: the HUD, the popups, the splash, the language
// list and the localised labels.
void RegisterScreenComponents(ComponentRegistry& r);

}  // namespace hs
