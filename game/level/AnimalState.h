/*
 * Defines the two phases and registers their names with EnumNames.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/assets/FieldTraits.h"

namespace hs {

// Phase of an AnimalMoving character.
enum class AnimalState : int32_t { IDLE = 0, WALK = 1 };

// Must be visible wherever EnumNames<AnimalState> is used.
template <>
struct EnumNames<AnimalState> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, AnimalState>>& List() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::pair<const char*, AnimalState>> names = {
        {"IDLE", AnimalState::IDLE}, {"WALK", AnimalState::WALK}};
    return names;
  }
};

}  // namespace hs
