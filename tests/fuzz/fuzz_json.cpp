// The JSON reader behind every content file: any text either parses or is
// refused with a reason, never crashes or recurses without end; what parses
// writes back to JSON and CBOR that read as the same tree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  hs::Value v =
      hs::Value::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!error.empty()) {
    if (!v.IsNull()) std::abort();
    return 0;
  }
  std::string json = v.ToJson();
  std::string again;
  hs::Value back = hs::Value::ParseJson(json, &again);
  if (!again.empty()) std::abort();
  // Numbers may change form (1.0 -> 1.0, 1e2 -> 100.0) but a second trip is exact.
  if (back.ToJson() != json) std::abort();
  hs::Value fromCbor = hs::Value::FromCbor(back.ToCbor(), &again);
  if (!again.empty() || fromCbor.ToJson() != json) std::abort();
  return 0;
}
