// The stage catalog reader: any text either reads as a catalog or is refused
// with an error naming the file; a catalog that reads survives the run-time
// operations and writes back to text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/data/StagesAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto asset = hs::StagesAsset::FromJson(text, "stages.json", &error);
  if (!asset) {
    if (error.rfind("stages.json: ", 0) != 0) std::abort();
    return 0;
  }
  std::string written = asset->ToJson();
  auto again = hs::StagesAsset::FromJson(written, "stages.json", &error);
  if (!again || again->ToJson() != written) std::abort();

  // Run-time use, as the game does it.
  auto current = asset->Current();
  if (current) {
    asset->GetNext(current->index);
    asset->StageStatus(current->index);
    hs::StageData saved = *current;
    saved.isSelected = true;
    asset->LoadLevelFromData(saved);
  }
  asset->MaxStageUnlock();
  asset->Next();
  asset->GetCanUnlock(hs::UnlockType::Star, 10, true);
  // Authoring operations.
  asset->UpdateCost();
  asset->UnlockAll();
  asset->UpdateIdByName();
  asset->OderByIndex();
  asset->UpdateIndex();
  asset->ResetData();
  asset->Current();
  return 0;
}
