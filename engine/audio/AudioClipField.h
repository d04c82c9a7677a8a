#pragma once
#include <memory>

#include "engine/assets/FieldTraits.h"
#include "engine/audio/AudioClip.h"

namespace hs {

// A clip field in a scene file is the clip's resource name ("Sounds/Button",
// "tracks/Main"), loaded when the file is; null leaves it empty.
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
  static bool Read(const Value& v, std::shared_ptr<AudioClip>& out, const FieldContext& ctx);
};

}  // namespace hs
