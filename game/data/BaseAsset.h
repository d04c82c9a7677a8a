#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/SaveData.h"

namespace hs {

// A catalog of items (T is a SaveData): the item list, the current item, and
// the operations used to maintain a catalog while authoring it.
template <class T>
class BaseAsset {
 public:
  using Item = std::shared_ptr<T>;
  using List = std::vector<Item>;
  using ChangedListener = std::function<void(const Item& current, const List& unlocked)>;

  BaseAsset() = default;
  explicit BaseAsset(List items) : list(std::move(items)) {}
  virtual ~BaseAsset() = default;

  // Authored settings.
  int32_t unlockCoinBase = 100;
  float unlockCoinScale = 1;
  int32_t unlockCoinMax = 300;
  int32_t unlockAdsBase = 3;
  float unlockAdsScale = 1;
  int32_t unlockAdsMax = 5;
  int32_t unlockLevelBase = 3;
  float unlockLevelScale = 3;
  int32_t unlockStarBase = 1;
  float unlockStarScale = 0.5f;
  bool useRandom = false;
  List list;

  template <class IO, class Self>
  static void SettingsFields(IO& io, Self& s) {
    io("unlockCoinBase", s.unlockCoinBase);
    io("unlockCoinScale", s.unlockCoinScale);
    io("unlockCoinMax", s.unlockCoinMax);
    io("unlockAdsBase", s.unlockAdsBase);
    io("unlockAdsScale", s.unlockAdsScale);
    io("unlockAdsMax", s.unlockAdsMax);
    io("unlockLevelBase", s.unlockLevelBase);
    io("unlockLevelScale", s.unlockLevelScale);
    io("unlockStarBase", s.unlockStarBase);
    io("unlockStarScale", s.unlockStarScale);
    io("useRandom", s.useRandom);
  }

  // Listeners of current-item changes, per item type.
  static void AddOnChanged(ChangedListener l) { onChanged_.push_back(std::move(l)); }
  static void ClearOnChanged() { onChanged_.clear(); }

  // The current item; a catalog without one opens on its first item, unlocked
  // and selected. An item with an empty name never stays current.
  const Item& Current() {
    if (current_ && !current_->name.empty()) return current_;
    current_ = nullptr;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (*it && (*it)->isSelected && (*it)->isUnlocked) {
        current_ = *it;
        break;
      }
    if (current_ && !current_->name.empty()) return current_;
    current_ = list.empty() ? nullptr : list.front();
    if (current_) {
      current_->isUnlocked = true;
      current_->isSelected = true;
    }
    return current_;
  }
  // Makes `v` current; the selection mark moves with it.
  void Current(const Item& v) {
    if (v == current_) return;
    if (current_) current_->isSelected = false;
    current_ = v;
    if (current_) current_->isSelected = true;
    Notify(current_);
  }
  // The current item as it stands, without choosing one.
  const Item& currentOrNull() const { return current_; }
  const Item& lastCheck() const { return lastCheck_; }

  // The first item whose index is greater than `index`.
  Item GetNext(int32_t index) const {
    for (const auto& i : list)
      if (i && i->index > index) return i;
    return nullptr;
  }

  List unlockedList() const {
    List out;
    for (const auto& i : list)
      if (i && i->isUnlocked && i->unlockPrice >= 0) out.push_back(i);
    return out;
  }

  // Slim records of the items the player has touched.
  std::vector<std::shared_ptr<SaveData>> itemSaveList() const {
    std::vector<std::shared_ptr<SaveData>> out;
    for (const auto& i : list) {
      if (!i || !(i->isUnlocked || i->unlockPay > 0)) continue;
      auto s = std::make_shared<SaveData>();
      s->id = i->id;
      s->isUnlocked = i->isUnlocked;
      s->isSelected = i->isSelected;
      s->count = i->count;
      s->unlockPay = i->unlockPay;
      out.push_back(std::move(s));
    }
    return out;
  }

  void SetChanged(const Item& data) { Notify(data); }

  // Merges slim saved records by id; a saved true sets a flag, a false never
  // clears one.
  void ConvertToData(const std::vector<std::shared_ptr<SaveData>>& saved) {
    for (const auto& s : saved) {
      if (!s) continue;
      Item i = FindById(s->id);
      if (!i) continue;
      i->count = s->count;
      i->unlockPay = s->unlockPay;
      if (s->isUnlocked) i->isUnlocked = true;
      if (s->isSelected) i->isSelected = true;
    }
  }

  // An item the player could unlock now with `value` of `unlockType`: the
  // first one, or with `random` one drawn uniformly; not the one found last.
  Item GetCanUnlock(UnlockType unlockType, int32_t value, bool random) {
    try {
      List candidates;
      for (const auto& i : list) {
        if (!i) throw std::runtime_error("the catalog holds an empty item");
        if (i->isUnlocked || i->unlockType != unlockType || i->unlockPrice > value) continue;
        if (lastCheck_ && i->id == lastCheck_->id) continue;
        candidates.push_back(i);
      }
      if (candidates.empty()) return nullptr;
      size_t pick = 0;
      if (random) {
        std::uniform_int_distribution<size_t> d(0, candidates.size() - 1);
        pick = d(Rng());
      }
      lastCheck_ = candidates[pick];
      return lastCheck_;
    } catch (const std::exception& e) {
      Log::Error(std::string("GetCanUnlockRandom: ") + e.what());
      return nullptr;
    }
  }

  void UpdateIdByName() {
    for (const auto& i : list) {
      if (!i) continue;
      std::string id;
      for (char c : i->name) {
        if (c == '\'') continue;
        id += c == ' ' ? '_' : c;
      }
      i->id = id;
      if (CountId(id) > 1) LogDuplicate(*i);
    }
    Log::Info("Update Id By Name");
  }

  void UpdateIndex() {
    auto counts = IdCounts();
    for (size_t p = 0; p < list.size(); ++p) {
      if (!list[p]) continue;
      list[p]->index = static_cast<int32_t>(p);
      if (counts[list[p]->id] > 1) LogDuplicate(*list[p]);
    }
  }

  void OderByIndex() {
    std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) {
      return (a ? a->index : 0) < (b ? b->index : 0);
    });
    auto counts = IdCounts();
    for (const auto& i : list)
      if (i && counts[i->id] > 1) LogDuplicate(*i);
  }

  // Re-prices the catalog in stars: 0, then steps of round(base + scale).
  void UpdateCost() {
    Log::Info(std::string("UPDATE COST ") + T::kRecordType);
    for (size_t p = 0; p < list.size(); ++p) {
      if (!list[p]) continue;
      list[p]->isUnlocked = p == 0;
      list[p]->unlockPrice = 0;
      list[p]->unlockType = UnlockType::Star;
    }
    // nearbyint rounds halves to the even neighbour. Prices saturate rather
    // than wrap for absurd settings.
    double step =
        std::nearbyint(static_cast<double>(unlockStarBase) + static_cast<double>(unlockStarScale));
    for (size_t p = 0; p < list.size(); ++p)
      if (list[p]) list[p]->unlockPrice = SaturatedPrice(static_cast<double>(p) * step);
  }

  // All unlocked, or (when all already were) all locked; the first stays open.
  void UnlockAll() {
    bool anyLocked =
        std::any_of(list.begin(), list.end(), [](const Item& i) { return i && !i->isUnlocked; });
    for (const auto& i : list)
      if (i) i->isUnlocked = anyLocked;
    if (!list.empty() && list.front()) list.front()->isUnlocked = true;
  }

  void ClearLog() {}

  virtual void ResetData() {
    for (size_t p = 0; p < list.size(); ++p) {
      if (!list[p]) continue;
      T& i = *list[p];
      i.count = 0;
      i.countHit = 0;
      i.isSelected = false;
      i.isUnlocked = p == 0;
      i.unlockPay = 0;
    }
    current_ = nullptr;
  }

 protected:
  Item FindById(const std::string& id) const {
    for (const auto& i : list)
      if (i && i->id == id) return i;
    return nullptr;
  }
  size_t CountId(const std::string& id) const {
    return static_cast<size_t>(
        std::count_if(list.begin(), list.end(), [&](const Item& i) { return i && i->id == id; }));
  }
  // How often each id occurs, counted once (catalogs run to thousands).
  std::unordered_map<std::string, size_t> IdCounts() const {
    std::unordered_map<std::string, size_t> counts;
    counts.reserve(list.size());
    for (const auto& i : list)
      if (i) ++counts[i->id];
    return counts;
  }
  static int32_t SaturatedPrice(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min(),
                     hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
  }
  static void LogDuplicate(const T& i) {
    Log::Error(std::to_string(i.index) + " " + i.id + " is Duplicated");
  }
  void Notify(const Item& item) {
    if (onChanged_.empty()) return;
    List unlocked = unlockedList();
    auto listeners = onChanged_;  // a listener may add another
    for (const auto& l : listeners)
      if (l) l(item, unlocked);
  }
  static std::mt19937& Rng() { return Random::Engine(); }

  Item current_;
  Item lastCheck_;

 private:
  static inline std::vector<ChangedListener> onChanged_;
};

}  // namespace hs
