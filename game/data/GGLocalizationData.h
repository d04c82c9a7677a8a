#pragma once
#include <string>

#include "game/data/GGData.h"

namespace hs {

// One level's texts in the table's two languages.
class GGLocalizationData : public GGData {
 public:
  static constexpr const char* kRecordType = "GGLocalizationData";

  std::string English;
  std::string Vietnamese;

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    GGData::Fields(io, s);
    io("English", s.English);
    io("Vietnamese", s.Vietnamese);
  }
};

}  // namespace hs
