#pragma once
#include <string>

namespace hs {

// The trusted clock's last moment, kept with the save so that a lost or
// corrupt preferences file does not let a moved device clock through: the
// moment (seconds since 1970 UTC), the boot clock's reading then and the boot
// session it was read in.
class ClockMark {
 public:
  static constexpr const char* kRecordType = "ClockMark";

  double wall = 0;
  double boot = 0;
  std::string bootId;

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("wall", s.wall);
    io("boot", s.boot);
    io("bootId", s.bootId);
  }
};

}  // namespace hs
