/*
 * Reads, checks and writes the stage catalog, and keeps the player's progress and selection on the
 * same records. FromJson builds a list in which index equals position and level equals index + 1;
 * saved progress is then merged by level through Adopt, which also restores the selection.
 * Authoring calls merge by id or rename by index instead. Searches scan the list and skip null
 * entries.
 */
#include "game/data/StagesAsset.h"

#include <set>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "game/data/RecordIO.h"

namespace hs {

std::shared_ptr<StagesAsset> StagesAsset::FromJson(const std::string& text,
                                                   const std::string& fileName,
                                                   std::string* error) {
  auto fail = [&](const std::string& what) -> std::shared_ptr<StagesAsset> {
    if (error) *error = fileName + ": " + what;
    return nullptr;
  };
  std::string err;
  Value root = Value::ParseJson(text, &err);
  if (!err.empty()) return fail(err);
  auto asset = std::make_shared<StagesAsset>();
  // Reads the asset's own settings; the stages are not part of its Fields and are handled one by
  // one below.
  if (!RecordReader::Read(root, *asset, &err, /*requireType=*/false)) return fail(err);
  const Value* stages = root.Find("stages");
  if (!stages) return fail("/stages: missing; expected the list of stages");
  if (!stages->IsArray())
    return fail(std::string("/stages: expected array, got ") + Value::TypeName(stages->type()));

  std::set<std::string> ids;
  for (size_t i = 0; i < stages->size(); ++i) {
    std::string where = "/stages/" + std::to_string(i);
    // A copy, because the currency name is replaced by its number before the record reader sees
    // the entry.
    Value entry = (*stages)[i];
    // Authors write the currency by name.
    if (const Value* t = entry.Find("unlockType"); t && t->IsString()) {
      UnlockType type;
      if (!ParseUnlockType(t->AsString(), &type))
        return fail(where + "/unlockType: unknown currency \"" + t->AsString() + "\"");
      entry.Set("unlockType", static_cast<int64_t>(type));
    }
    auto stage = std::make_shared<StageData>();
    // Defaults go in before the read, so that only fields present in the JSON override them. The
    // checks below then catch an authored value that disagrees: the third entry must have index 2
    // and level 3.
    stage->index = static_cast<int32_t>(i);
    stage->level = static_cast<int32_t>(i) + 1;
    if (!RecordReader::Read(entry, *stage, &err, /*requireType=*/false, where)) return fail(err);
    if (stage->name.empty()) return fail(where + "/name: every stage needs a name");
    // The name becomes a piece's path ("Level/" + name).
    if (!Resources::IsSafeName(stage->name) || stage->name.find('/') != std::string::npos)
      return fail(where + "/name: \"" + stage->name +
                  "\" is not a plain name (no \"/\", \"..\" or NUL)");
    // Tests for the key rather than for an empty id, so an authored id is kept as written.
    if (!entry.Has("id")) stage->id = stage->name;
    if (stage->index != static_cast<int32_t>(i))
      return fail(where + "/index: is " + std::to_string(stage->index) + ", expected " +
                  std::to_string(i) + " (its place in the list)");
    if (stage->level != stage->index + 1)
      return fail(where + "/level: is " + std::to_string(stage->level) + ", expected " +
                  std::to_string(stage->index + 1) + " (index + 1)");
    // insert reports false for an id already in the set, whether it was authored or taken from the
    // name.
    if (!ids.insert(stage->id).second)
      return fail(where + "/id: \"" + stage->id + "\" is used by an earlier stage");
    asset->list.push_back(std::move(stage));
  }
  return asset;
}

std::string StagesAsset::ToJson() const {
  Value root = RecordWriter::Write(*this);
  // FromJson reads without requiring a type tag, so the tags are left out here and on each stage.
  root.Erase("$type");
  Value::Array stages;
  for (const auto& s : list) {
    if (!s) continue;
    Value v = RecordWriter::Write(*s);
    v.Erase("$type");
    // Replaces the number with the name, which FromJson turns back.
    v.Set("unlockType", UnlockTypeName(s->unlockType));
    stages.push_back(std::move(v));
  }
  root.Set("stages", Value(std::move(stages)));
  return root.ToJson(2);
}

// If no stage has the index, the selection stays as it was and is returned.
const StagesAsset::Item& StagesAsset::StageSelect(int32_t index) {
  for (const auto& s : list)
    if (s && s->index == index) {
      Current(s);
      break;
    }
  return Current();
}

StagesAsset::Item StagesAsset::StageStatus(int32_t index) const {
  for (const auto& s : list)
    if (s && s->index == index) return s;
  return nullptr;
}

// Searches from the end, so it returns the unlocked stage furthest along the list without
// selecting it. With none unlocked it falls back to the current one.
const StagesAsset::Item& StagesAsset::MaxStageUnlock() {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it && (*it)->isUnlocked) return *it;
  return Current();
}

StagesAsset::Item StagesAsset::FindByLevel(int32_t level) const {
  for (const auto& s : list)
    if (s && s->level == level) return s;
  return nullptr;
}

void StagesAsset::LoadLevelFromData(const StageData& stage) {
  if (Item found = FindByLevel(stage.level)) Adopt(found, stage);
}

void StagesAsset::LoadLevelsFromData(const List& saved, List* unknown) {
  std::unordered_map<int32_t, Item> byLevel;
  byLevel.reserve(list.size());
  for (const auto& s : list)
    if (s) byLevel.emplace(s->level, s);  // the first of a level, as the search finds
  // A saved stage with an unknown level is handed over even when locked; a known level is merged
  // only when the save has it unlocked, because Adopt unlocks unconditionally.
  for (const auto& stage : saved) {
    if (!stage) continue;
    auto it = byLevel.find(stage->level);
    if (it == byLevel.end()) {
      if (unknown) unknown->push_back(stage);
      continue;
    }
    if (stage->isUnlocked) Adopt(it->second, *stage);
  }
}

void StagesAsset::Adopt(const Item& found, const StageData& stage) {
  found->isUnlocked = true;
  found->isSelected = stage.isSelected;
  found->failCount = stage.failCount;
  found->winCount = stage.winCount;
  // Goes through StageSelect so that the asset's current item follows the saved flag. If several
  // saved stages are flagged, the last one merged ends up current.
  if (stage.isSelected) {
    Log::Info("SELECTED ROW: " + std::to_string(found->level));
    StageSelect(found->index);
  }
}

void StagesAsset::ResetData() {
  BaseAsset::ResetData();
  // Numbers come from the list position, so a null entry still uses one up. Only the entry at
  // position 0 is left unlocked.
  for (size_t p = 0; p < list.size(); ++p) {
    if (!list[p]) continue;
    StageData& s = *list[p];
    s.index = static_cast<int32_t>(p);
    s.level = static_cast<int32_t>(p) + 1;
    s.isUnlocked = p == 0;
    s.failCount = -1;
    s.winCount = 0;
  }
  Log::Info("Reset Level ");
}

void StagesAsset::ConvertToData(const std::vector<std::shared_ptr<StageData>>& saved) {
  for (const auto& s : saved) {
    if (!s) {
      Log::Error("ConvertToData: an empty saved stage was skipped");
      continue;
    }
    // Matches by id, unlike the run-time merge by level. A stage with a new id is appended as the
    // same object, shared with `saved`.
    Item i = FindById(s->id);
    if (!i) {
      list.push_back(s);
      continue;
    }
    i->index = s->index;
    i->level = s->level;
    i->percentPass = s->percentPass;
    i->unlockPay = s->unlockPay;
    // The flags are only ever switched on: a locked or unselected saved stage does not clear them.
    if (s->isUnlocked) i->isUnlocked = true;
    if (s->isSelected) i->isSelected = true;
  }
  UpdateIndex();
}

// Selects the first unlocked stage in list order whose index is above the current one, passing
// over locked ones. With no such stage, or nothing selected, the selection is unchanged.
const StagesAsset::Item& StagesAsset::Next() {
  const Item& cur = Current();
  if (cur) {
    for (const auto& s : list)
      if (s && s->isUnlocked && s->index > cur->index) {
        Current(s);
        break;
      }
  }
  return Current();
}

void StagesAsset::AddLevel(int32_t maxLevel) {
  // Numbers continue from the list size: with 3 entries and maxLevel 5 it adds Level_4 and
  // Level_5; a maxLevel of 3 or less adds nothing.
  for (int32_t n = static_cast<int32_t>(list.size()) + 1; n <= maxLevel; ++n) {
    auto s = std::make_shared<StageData>();
    s->id = s->name = "Level_" + std::to_string(n);
    s->level = n;
    list.push_back(std::move(s));
  }
}

// `id` is compared with the stage's index, not with its string id. Name and string id are both
// replaced, so the two stay equal.
void StagesAsset::UpdateData(int32_t id, const std::string& level) {
  for (const auto& s : list)
    if (s && s->index == id) {
      s->name = level;
      s->id = level;
      return;
    }
  Log::Info("Update Failed Level " + std::to_string(id));
}

}  // namespace hs
