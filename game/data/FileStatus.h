#pragma once
#include <cstdint>

namespace hs {

// Outcome reported by the file helpers' callbacks.
enum class FileStatus : int32_t {
  Fail = -1,
  Download = 0,
  Success = 1,
  TimeOut = 2,
  NoInternet = 3,
  NotFound = 4,
  Exception = 5,
};

const char* FileStatusName(FileStatus s);

}  // namespace hs
