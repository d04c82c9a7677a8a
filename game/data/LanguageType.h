#pragma once
#include <cstdint>

namespace hs {

// Columns of the localisation table: its key and its two languages.
enum class LanguageType : int32_t { KEY = 1, ENGLISH = 2, VIETNAMESE = 3 };

}  // namespace hs
