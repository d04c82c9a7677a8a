#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/BaseAsset.h"
#include "game/data/StageData.h"

namespace hs {

// The stage catalog: every level in play order. At run time the same records
// carry the player's progress, merged in from the save file by level number.
class StagesAsset : public BaseAsset<StageData> {
 public:
  static constexpr const char* kRecordType = "StagesAsset";

  StagesAsset() = default;
  explicit StagesAsset(List data) : BaseAsset(std::move(data)) {}

  std::string associatedSheetId;
  std::string associatedWorksheet;

  // Reads a catalog from its JSON text: {"stages": [ {stage}, ... ], and
  // optionally the authored settings}. Stage fields left out take their new
  // values, `index` and `level` their place in the list, `id` the name. Null
  // with `error` naming `fileName` and the entry at fault.
  static std::shared_ptr<StagesAsset> FromJson(const std::string& text, const std::string& fileName,
                                               std::string* error);
  // The catalog as such JSON text.
  std::string ToJson() const;

  // Run time.
  const Item& StageSelect(int32_t index);
  Item StageStatus(int32_t index) const;
  const Item& MaxStageUnlock();
  void LoadLevelFromData(const StageData& stage);
  // The first stage with that level number, or null.
  Item FindByLevel(int32_t level) const;
  // LoadLevelFromData for every unlocked saved stage, finding each by level
  // through one index of the list (a save of thousands of stages loads in
  // linear time). Saved stages whose level the catalog lacks go to `unknown`.
  void LoadLevelsFromData(const List& saved, List* unknown = nullptr);
  List stageSaveList() const { return list; }
  void ResetData() override;

  // Authoring.
  using BaseAsset::ConvertToData;
  void ConvertToData(const std::vector<std::shared_ptr<StageData>>& saved);
  const Item& Next();
  void AddLevel(int32_t maxLevel);
  void UpdateData(int32_t id, const std::string& level);

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    SettingsFields(io, s);
    io("associatedSheetId", s.associatedSheetId);
    io("associatedWorksheet", s.associatedWorksheet);
  }

 private:
  void Adopt(const Item& found, const StageData& stage);
};

}  // namespace hs
