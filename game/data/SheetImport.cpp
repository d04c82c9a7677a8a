/*
 * Turns CSV text into rows of cells, then feeds those rows to an authoring table. ParseCsv fills a
 * GSUpdateData; ApplyLocalization and ApplyStages take one, locate their columns by the header in
 * row 0, and send each later row that isn't blank to the table's UpdateData. A bad index ends the
 * import with -1, while the rows before it have already been applied.
 */
#include "game/data/SheetImport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "game/data/LocalizationAsset.h"
#include "game/data/StageUpdateRow.h"
#include "game/data/StagesAsset.h"

namespace hs {
namespace {
std::string Lower(std::string s) {
  // tolower is undefined for negative values other than EOF, so bytes above 127 have to pass
  // through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Column of the first header matching one of `names`, or -1.
int Column(const std::vector<std::string>& header, std::initializer_list<const char*> names) {
  // The header is trimmed and lowered but `names` is not, so callers must pass lower-case names.
  // When two headers match, the leftmost wins, whatever the order in `names`.
  for (size_t i = 0; i < header.size(); ++i)
    for (const char* n : names)
      if (Lower(Trim(header[i])) == n) return static_cast<int>(i);
  return -1;
}

// A missing column (-1) or a row shorter than the header reads as an empty cell. The empty string
// is static because the result is a reference.
const std::string& Cell(const std::vector<std::string>& row, int col) {
  static const std::string kEmpty;
  return col >= 0 && static_cast<size_t>(col) < row.size() ? row[static_cast<size_t>(col)] : kEmpty;
}

// Accepts only a cell that is one whole number after trimming: " 12 " gives 12, while "12a",
// "1.5", an empty cell and values beyond int32_t fail. `out` may already be written when it
// returns false ("12a" stores 12).
bool ParseIndex(const std::string& text, int32_t* out) {
  std::string t = Trim(text);
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), *out);
  return ec == std::errc() && p == t.data() + t.size() && !t.empty();
}

// Also true for a row with no cells; an empty CSV line arrives here as one empty cell.
bool BlankRow(const std::vector<std::string>& row) {
  return std::all_of(row.begin(), row.end(), [](const std::string& c) { return Trim(c).empty(); });
}
}  // namespace

bool SheetImport::ParseCsv(const std::string& text, GSUpdateData* out, std::string* error) {
  out->values.clear();
  out->majorDimension = "ROWS";
  std::vector<std::string> row;
  std::string cell;
  // `any` records that the current row has begun, so that a last line without a line break is kept
  // even if its final cell is empty: "a," gives "a" and "".
  bool quoted = false, any = false;
  size_t line = 1;
  size_t i = 0;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) i = 3;  // byte order mark
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"') {
        // A doubled quote inside a quoted field stands for one quote: "a""b" in quotes becomes
        // a"b. The extra step skips the second one.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        // Line breaks inside quotes belong to the cell, but still count towards the line number in
        // the error.
        if (c == '\n') ++line;
        cell += c;
      }
      continue;
    }
    // A quote opens a quoted field only at the start of a cell; later in an unquoted cell, as in
    // 5"x, it is plain text.
    if (c == '"' && cell.empty()) {
      quoted = true;
      any = true;
    } else if (c == ',') {
      row.push_back(std::move(cell));
      cell.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // CRLF is taken as one line break; otherwise its LF would add an empty row.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      row.push_back(std::move(cell));
      cell.clear();
      out->values.push_back(std::move(row));
      row.clear();
      any = false;
      ++line;
    } else {
      cell += c;
      any = true;
    }
  }
  if (quoted) {
    if (error) *error = "line " + std::to_string(line) + ": a quoted field is not closed";
    return false;
  }
  // Text that ends in a line break has nothing pending here, so no extra row is added.
  if (any || !cell.empty()) {
    row.push_back(std::move(cell));
    out->values.push_back(std::move(row));
  }
  return true;
}

int SheetImport::ApplyLocalization(LocalizationAsset& table, const GSUpdateData& sheet,
                                   std::string* error) {
  if (sheet.values.empty()) {
    if (error) *error = "the sheet is empty";
    return -1;
  }
  const auto& header = sheet.values.front();
  int index = Column(header, {"index"});
  int key = Column(header, {"key", "name"});
  int english = Column(header, {"english"});
  int vietnamese = Column(header, {"vietnamese"});
  if (key < 0 || english < 0 || vietnamese < 0) {
    if (error) *error = "the first row must name the columns key, English and Vietnamese";
    return -1;
  }
  int applied = 0;
  for (size_t r = 1; r < sheet.values.size(); ++r) {
    const auto& row = sheet.values[r];
    if (BlankRow(row)) continue;
    GGLocalizationData data;
    // Default index: the sheet's second row (r = 1) gets 0. Blank rows are skipped but still use
    // up a number.
    data.index = static_cast<int32_t>(r - 1);
    // Once the column exists, each row that isn't blank must fill it; the default is not used for
    // an empty index cell.
    if (index >= 0 && !ParseIndex(Cell(row, index), &data.index)) {
      if (error)
        *error = "row " + std::to_string(r + 1) + ": index \"" + Cell(row, index) +
                 "\" is not a whole number";
      return -1;
    }
    data.name = Trim(Cell(row, key));
    data.id = data.name;
    // Texts are stored untrimmed, so their leading and trailing spaces survive.
    data.English = Cell(row, english);
    data.Vietnamese = Cell(row, vietnamese);
    table.UpdateData(data);
    ++applied;
  }
  return applied;
}

int SheetImport::ApplyStages(StagesAsset& catalog, const GSUpdateData& sheet, std::string* error) {
  if (sheet.values.empty()) {
    if (error) *error = "the sheet is empty";
    return -1;
  }
  const auto& header = sheet.values.front();
  int index = Column(header, {"index"});
  int level = Column(header, {"level", "name"});
  if (index < 0 || level < 0) {
    if (error) *error = "the first row must name the columns index and level";
    return -1;
  }
  int applied = 0;
  for (size_t r = 1; r < sheet.values.size(); ++r) {
    const auto& row = sheet.values[r];
    if (BlankRow(row)) continue;
    StageUpdateRow u;
    // Here the index is required, since it picks the stage to rename; r + 1 in the message is the
    // row number counted from 1.
    if (!ParseIndex(Cell(row, index), &u.index)) {
      if (error)
        *error = "row " + std::to_string(r + 1) + ": index \"" + Cell(row, index) +
                 "\" is not a whole number";
      return -1;
    }
    u.level = Trim(Cell(row, level));
    catalog.UpdateData(u.index, u.level);
    ++applied;
  }
  return applied;
}

}  // namespace hs
