// The general CBOR reader (saves and caches go through it): any bytes either
// read as a tree or are refused with a reason; a tree that reads writes back
// to CBOR that reads the same, and to JSON even when its text is not UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  hs::Value v = hs::Value::FromCbor(std::vector<uint8_t>(data, data + size), &error);
  if (!error.empty()) {
    if (!v.IsNull()) std::abort();
    return 0;
  }
  std::vector<uint8_t> once = v.ToCbor();
  hs::Value back = hs::Value::FromCbor(once, &error);
  if (!error.empty() || back.ToCbor() != once) std::abort();
  std::string json = v.ToJson();  // must not throw
  hs::Value::ParseJson(json, &error);
  if (!error.empty()) std::abort();
  return 0;
}
