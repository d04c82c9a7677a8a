/*
 * Holds the state common to catalog records and names each stored field once, in Fields. A visitor
 * passed as `io` gets a key and a reference per field, so the same list can serve reading and
 * writing; derived records call it first and then add their own fields.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/data/UnlockType.h"

namespace hs {

// Base record of catalog items (stages are StageData).
class SaveData {
 public:
  static constexpr const char* kRecordType = "SaveData";

  SaveData() = default;
  SaveData(int32_t index, std::string id, std::string name, std::string description,
           bool isSelected, bool isUnlocked, int32_t unlockPrice, UnlockType unlockType);
  // Virtual, so a derived record can be destroyed through a SaveData pointer.
  virtual ~SaveData() = default;
  // Declaring the copy operations suppresses the implicit moves, so moving a SaveData copies its
  // strings.
  SaveData(const SaveData&) = default;
  SaveData& operator=(const SaveData&) = default;

  std::string name;
  std::string id;
  std::string idThumb;
  int32_t index = 0;
  std::string description;
  UnlockType unlockType = UnlockType::Star;
  int32_t unlockPrice = 1;  // negative: kept out of the unlocked list
  bool isUnlocked = false;
  bool isSelected = false;
  int32_t count = 0;
  int32_t countHit = 0;
  int32_t unlockPay = 0;

  bool isCanUnlock() const { return true; }

  // `Self` is deduced, so a const record can be visited too.
  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("name", s.name);
    io("id", s.id);
    io("idThumb", s.idThumb);
    io("index", s.index);
    io("description", s.description);
    io("unlockType", s.unlockType);
    io("unlockPrice", s.unlockPrice);
    io("isUnlocked", s.isUnlocked);
    io("isSelected", s.isSelected);
    io("count", s.count);
    io("countHit", s.countHit);
    io("unlockPay", s.unlockPay);
  }
};

}  // namespace hs
