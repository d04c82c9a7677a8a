#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/assets/FieldTraits.h"

namespace hs {

// The kind of a level: how the player reaches the answer.
enum class LevelType : int32_t {
  NORMAL = 1,     // Level: tap the right answer control
  DRAG = 2,       // LevelDrag: drag an item to a target
  ERASE = 3,      // LevelErase: scratch covering layers away
  FIND = 4,       // LevelFind: find and collect pieces of evidence
  MAGNIFIER = 5,  // LevelMagnifier: move a magnifying glass over targets
  OPTION = 6,     // LevelCreativeOne: pick among animated options
};

template <>
struct EnumNames<LevelType> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, LevelType>>& List() {
    static const std::vector<std::pair<const char*, LevelType>> names = {
        {"NORMAL", LevelType::NORMAL},       {"DRAG", LevelType::DRAG},
        {"ERASE", LevelType::ERASE},         {"FIND", LevelType::FIND},
        {"MAGNIFIER", LevelType::MAGNIFIER}, {"OPTION", LevelType::OPTION}};
    return names;
  }
};

}  // namespace hs
