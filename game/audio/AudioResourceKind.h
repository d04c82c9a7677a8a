#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/data/ResourceKind.h"

namespace hs {

// Lets FileExtend::DOLoadRes load audio clips ("tracks/Main", "Sounds/Button").
template <>
struct ResourceKind<AudioClip> {
  static constexpr bool kSupported = true;
  static void LoadAsync(const std::string& name,
                        std::function<void(std::shared_ptr<AudioClip>)> done);
};

}  // namespace hs
