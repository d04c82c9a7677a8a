/*
 * Converts currencies to names and back by scanning one table; an enum value without a row there
 * is named "?" and is refused by both KnownEnumValue and ParseUnlockType.
 */
#include "game/data/UnlockType.h"

namespace hs {
namespace {
struct Entry {
  UnlockType type;
  const char* name;
};
constexpr Entry kNames[] = {{UnlockType::None, "None"}, {UnlockType::Gold, "Gold"},
                            {UnlockType::Gem, "Gem"},   {UnlockType::Ads, "Ads"},
                            {UnlockType::Star, "Star"}, {UnlockType::All, "All"}};
}  // namespace

const char* UnlockTypeName(UnlockType t) {
  for (const auto& e : kNames)
    if (e.type == t) return e.name;
  return "?";
}

bool KnownEnumValue(UnlockType t) {
  for (const auto& e : kNames)
    if (e.type == t) return true;
  return false;
}

// The match is case-sensitive, and `out` is untouched on failure.
bool ParseUnlockType(const std::string& name, UnlockType* out) {
  for (const auto& e : kNames)
    if (name == e.name) {
      *out = e.type;
      return true;
    }
  return false;
}

}  // namespace hs
