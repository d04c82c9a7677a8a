/*
 * Holds the id, name and index shared by sheet rows; GGLocalizationData lists these ahead of its
 * own fields.
 */
#pragma once
#include <cstdint>
#include <string>

namespace hs {

// A row of an imported sheet.
class GGData {
 public:
  static constexpr const char* kRecordType = "GGData";
  virtual ~GGData() = default;
  GGData() = default;
  GGData(const GGData&) = default;
  GGData& operator=(const GGData&) = default;

  std::string id;
  std::string name;
  int32_t index = 0;

  // Self is const when writing and mutable when reading.
  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("id", s.id);
    io("name", s.name);
    io("index", s.index);
  }
};

}  // namespace hs
