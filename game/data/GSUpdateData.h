#pragma once
#include <string>
#include <vector>

namespace hs {

// The shape of a spreadsheet range as read from the sheet service.
class GSUpdateData {
 public:
  static constexpr const char* kRecordType = "GSUpdateData";

  std::string range;
  std::string majorDimension;
  std::vector<std::vector<std::string>> values;

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("range", s.range);
    io("majorDimension", s.majorDimension);
    io("values", s.values);
  }
};

}  // namespace hs
