/*
 * Builds a catalog record from eight authored values, moving the strings in; `idThumb`, `count`,
 * `countHit` and `unlockPay` keep the defaults given at their declarations.
 */
#include "game/data/SaveData.h"

#include <utility>

namespace hs {

SaveData::SaveData(int32_t index_, std::string id_, std::string name_, std::string description_,
                   bool isSelected_, bool isUnlocked_, int32_t unlockPrice_, UnlockType unlockType_)
    : name(std::move(name_)),
      id(std::move(id_)),
      index(index_),
      description(std::move(description_)),
      unlockType(unlockType_),
      unlockPrice(unlockPrice_),
      isUnlocked(isUnlocked_),
      isSelected(isSelected_) {}

}  // namespace hs
