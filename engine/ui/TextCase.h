#pragma once
#include <string>
#include <string_view>

namespace hs {

// Upper case of a UTF-8 text for the scripts the game is translated into:
// Latin (with the Vietnamese letters of Latin Extended Additional), Greek and
// Cyrillic. Other characters, and letters whose upper case would change the
// length (German sharp s), are kept as they are.
std::string ToUpperUtf8(std::string_view text);
// One code point.
char32_t ToUpper(char32_t c);

}  // namespace hs
