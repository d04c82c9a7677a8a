#pragma once

namespace hs {

class ComponentRegistry;

// Registers the music, sound and vibration managers for scene files. Run
// through ComponentRegistry::Instance().Use(&RegisterGameAudioComponents).
// The engine's AudioSource comes with the engine's own registration.
void RegisterGameAudioComponents(ComponentRegistry& r);

}  // namespace hs
