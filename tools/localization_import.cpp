// Applies the rows of a CSV worksheet (columns index, key, English, Vietnamese)
// to the per-level localisation table kept as JSON, through UpdateData.
//
//   localization_import TABLE.json SHEET.csv [--add-levels N] [--reset]
//
// TABLE.json is created when missing. --add-levels first appends rows up to
// level N (numbered by their place), --reset renumbers the rows and clears
// their texts. The table is only written when every row of the sheet was read.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "game/data/LocalizationAsset.h"
#include "game/data/RecordIO.h"
#include "game/data/SheetImport.h"

namespace {
int Usage() {
  std::fputs("usage: localization_import TABLE.json SHEET.csv [--add-levels N] [--reset]\n",
             stderr);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string tablePath, sheetPath;
  int addLevels = 0;
  bool reset = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--add-levels" && i + 1 < argc) {
      addLevels = std::atoi(argv[++i]);
    } else if (a == "--reset") {
      reset = true;
    } else if (a == "--help" || a == "-h") {
      return Usage();
    } else if (tablePath.empty()) {
      tablePath = a;
    } else if (sheetPath.empty()) {
      sheetPath = a;
    } else {
      return Usage();
    }
  }
  if (tablePath.empty() || sheetPath.empty()) return Usage();

  hs::LocalizationAsset table;
  if (auto text = hs::AtomicFile::ReadText(tablePath)) {
    std::string error;
    hs::Value v = hs::Value::ParseJson(*text, &error);
    if (!error.empty() || !hs::RecordReader::Read(v, table, &error, /*requireType=*/false)) {
      std::fprintf(stderr, "localization_import: %s: %s\n", tablePath.c_str(), error.c_str());
      return 1;
    }
  }
  auto csv = hs::AtomicFile::ReadText(sheetPath);
  if (!csv) {
    std::fprintf(stderr, "localization_import: cannot read %s\n", sheetPath.c_str());
    return 1;
  }
  hs::GSUpdateData sheet;
  std::string error;
  if (!hs::SheetImport::ParseCsv(*csv, &sheet, &error)) {
    std::fprintf(stderr, "localization_import: %s: %s\n", sheetPath.c_str(), error.c_str());
    return 1;
  }
  sheet.range = sheetPath;
  if (addLevels > 0) {
    size_t had = table.localization.size();
    table.AddLevel(addLevels);
    // New rows take their place as index, so the sheet's rows can reach them.
    for (size_t i = had; i < table.localization.size(); ++i)
      table.localization[i]->index = static_cast<int32_t>(i);
  }
  if (reset) table.ResetData();
  int applied = hs::SheetImport::ApplyLocalization(table, sheet, &error);
  if (applied < 0) {
    std::fprintf(stderr, "localization_import: %s: %s\n", sheetPath.c_str(), error.c_str());
    return 1;
  }
  if (!hs::AtomicFile::Write(tablePath, hs::RecordWriter::Write(table).ToJson(2) + "\n", &error)) {
    std::fprintf(stderr, "localization_import: %s\n", error.c_str());
    return 1;
  }
  std::printf("applied %d rows of %s to %s (%zu rows)\n", applied, sheetPath.c_str(),
              tablePath.c_str(), table.localization.size());
  return 0;
}
