#pragma once
#include <string>

#include "game/data/GSUpdateData.h"

namespace hs {

class LocalizationAsset;
class StagesAsset;

// Applies a worksheet (as CSV text or as a read range) to an authoring table
// row by row through its UpdateData. Used by tools/, not by the game.
class SheetImport {
 public:
  // RFC 4180 CSV (quoted fields, doubled quotes, CRLF or LF) into rows.
  static bool ParseCsv(const std::string& text, GSUpdateData* out, std::string* error);
  // The first row names the columns: "index" (optional; else the row's place),
  // "key" or "name", "English", "Vietnamese" (any case). Returns the number of
  // rows applied, or -1 with `error` set.
  static int ApplyLocalization(LocalizationAsset& table, const GSUpdateData& sheet,
                               std::string* error);
  // Columns "index" and "level" (the new stage name), one StageUpdateRow each.
  static int ApplyStages(StagesAsset& catalog, const GSUpdateData& sheet, std::string* error);
};

}  // namespace hs
