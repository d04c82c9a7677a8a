#pragma once

namespace hs {

class ComponentRegistry;

// Each engine module registers its components in its own .cpp; the registry
// runs RegisterEngineComponents() once on first use, which calls these.
void RegisterAssetComponents(ComponentRegistry& r);    // engine/assets
void RegisterPhysicsComponents(ComponentRegistry& r);  // engine/physics
void RegisterAnimComponents(ComponentRegistry& r);     // engine/anim
void RegisterAudioComponents(ComponentRegistry& r);    // engine/audio
void RegisterRenderComponents(ComponentRegistry& r);   // engine/render
void RegisterUiComponents(ComponentRegistry& r);       // engine/ui
void RegisterEngineComponents(ComponentRegistry& r);

}  // namespace hs
