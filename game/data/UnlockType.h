#pragma once
#include <cstdint>
#include <string>

namespace hs {

// The currency an unlock would cost.
enum class UnlockType : int32_t { None = 0, Gold = 1, Gem = 2, Ads = 3, Star = 4, All = 9999 };

const char* UnlockTypeName(UnlockType t);
// "Star" -> Star; false for an unknown name.
bool ParseUnlockType(const std::string& name, UnlockType* out);
// One of the values above (the record readers refuse any other number).
bool KnownEnumValue(UnlockType t);

}  // namespace hs
