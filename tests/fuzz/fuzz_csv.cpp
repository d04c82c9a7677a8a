// The localisation table: any text either loads or is refused, and a table
// that loads writes CSV that loads as the same table.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  int badLine = 0;
  hs::Localization::ParseCsv(text, &badLine);
  hs::Localization::Reset();
  std::vector<std::string> errors;
  if (!hs::Localization::LoadCsv(text, "fuzz.csv", &errors)) {
    if (errors.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  std::string once = hs::Localization::ToCsv();
  hs::Localization::Reset();
  if (!hs::Localization::LoadCsv(once, "again.csv")) std::abort();
  if (hs::Localization::ToCsv() != once) std::abort();
  for (const std::string& key : hs::Localization::Keys()) hs::Localization::Localize(key);
  return 0;
}
