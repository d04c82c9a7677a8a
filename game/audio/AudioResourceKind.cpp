/*
 * Forwards game resource loading of audio clips to the engine's asynchronous clip loader.
 */
#include "game/audio/AudioResourceKind.h"

namespace hs {

void ResourceKind<AudioClip>::LoadAsync(const std::string& name,
                                        std::function<void(std::shared_ptr<AudioClip>)> done) {
  AudioClip::LoadAsync(name, std::move(done));
}

}  // namespace hs
