/*
 * Keeps the table of texts, the current language and the listeners in one State behind S(), with
 * no locking. LoadCsv parses and checks the header before it touches the State, then refills the
 * table row by row; Read feeds it from a resource. Localize finds the key's row and picks the cell
 * of the current language, falling back to the first column and then to the key itself. Setting
 * the language stores it first and then calls the listeners, so they already get the new texts.
 */
#include "engine/platform/Localization.h"

#include <set>
#include <unordered_map>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace hs {
namespace {

struct Listener {
  int id = 0;
  std::function<void()> fn;
  Ref<const Object> owner;
  // Tells "registered without an owner" from "the owner is gone"; in both cases owner tests false.
  bool owned = false;
};

// keys and rows hold the same keys: the vector keeps file order, the map finds a row. Each row has
// exactly languages.size() cells, so a column index found in languages is valid in every row.
struct State {
  std::vector<std::string> languages;
  std::vector<std::string> keys;
  // key -> cells, one per language column
  std::unordered_map<std::string, std::vector<std::string>> rows;
  std::string language = Localization::kDefaultLanguage;
  std::vector<Listener> listeners;
  int nextId = 1;
  std::set<std::string> warnedKeys;       // missing keys
  std::set<std::string> warnedCells;      // key + '\n' + language: untranslated
  std::set<std::string> warnedLanguages;  // languages without a column
};

State& S() {
  static State s;
  return s;
}

struct CsvRow {
  // Kept because quoted fields may span lines and blank lines are dropped, so a row's index does
  // not give its line.
  int line = 0;  // 1-based line where the row starts
  std::vector<std::string> cells;
};

// RFC 4180 with LF or CRLF line ends. Returns false at an unterminated quote.
bool Parse(const std::string& text, std::vector<CsvRow>& out, int& errorLine) {
  // Rows completed before an unterminated quote stay in out; the caller decides whether to use
  // them.
  size_t i = 0;
  const size_t n = text.size();
  // Left in place, the mark would become part of the first cell and the header would not match
  // "Key". The casts matter where char is signed.
  if (n >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    i = 3;
  int line = 1;
  while (i < n) {
    CsvRow row;
    row.line = line;
    std::string cell;
    bool rowDone = false;
    // Each turn reads one cell. After a comma the loop goes round again even at the end of the
    // text, so "a," gives two cells, the second empty.
    while (!rowDone) {
      cell.clear();
      // A quote opens a quoted field only as the cell's first character; in ab"c it is ordinary
      // text.
      if (i < n && text[i] == '"') {
        int quoteLine = line;
        ++i;
        bool closed = false;
        while (i < n) {
          char c = text[i];
          if (c == '"') {
            // For "a ""b""" the two doubled quotes each add one quote and the last one closes the
            // field, giving a "b".
            if (i + 1 < n && text[i + 1] == '"') {
              cell += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (c == '\n') ++line;
          cell += c;
          ++i;
        }
        if (!closed) {
          // The line where the quote opened, not the end of the text, which is where the scan
          // stops.
          errorLine = quoteLine;
          return false;
        }
        // Anything between the closing quote and the separator is kept as is
        // (lenient, as spreadsheet tools are).
        while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') cell += text[i++];
      } else {
        while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') cell += text[i++];
      }
      row.cells.push_back(cell);
      if (i >= n) {
        rowDone = true;
      } else if (text[i] == ',') {
        ++i;
      } else {
        // CRLF, LF and a lone CR each end the row and count as one line.
        if (text[i] == '\r') ++i;
        if (i < n && text[i] == '\n') ++i;
        ++line;
        rowDone = true;
      }
    }
    // A line holding only "" counts as blank too, while a lone comma makes two empty cells and is
    // kept.
    bool blank = row.cells.size() == 1 && row.cells[0].empty();
    if (!blank) out.push_back(std::move(row));
  }
  return true;
}

// Because it walks a copy, a listener removed during the round is still called in it, and one
// added waits for the next change.
void Notify() {
  // Copy first: a listener may add or remove listeners.
  std::vector<Listener> now = S().listeners;
  bool dropped = false;
  for (const Listener& l : now) {
    // Tested just before each call, so an owner destroyed by an earlier listener in the same round
    // is noticed.
    if (l.owned && !l.owner) {
      dropped = true;
      continue;
    }
    if (l.fn) l.fn();
  }
  // Erases from the live list, which the listeners may have changed meanwhile, so the test is made
  // afresh there.
  if (dropped) std::erase_if(S().listeners, [](const Listener& l) { return l.owned && !l.owner; });
}

}  // namespace

std::vector<std::vector<std::string>> Localization::ParseCsv(const std::string& text,
                                                             int* errorLine) {
  std::vector<CsvRow> rows;
  int bad = 0;
  bool ok = Parse(text, rows, bad);
  if (errorLine) *errorLine = ok ? 0 : bad;
  std::vector<std::vector<std::string>> out;
  out.reserve(rows.size());
  for (auto& r : rows) out.push_back(std::move(r.cells));
  return out;
}

std::string Localization::WriteCsvRow(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t c = 0; c < cells.size(); ++c) {
    if (c) out += ',';
    const std::string& s = cells[c];
    // The text say "hi" is written as "say ""hi""". Parse keeps outer spaces without quotes;
    // quoting them protects them in readers that trim.
    bool quote = s.find_first_of(",\"\r\n") != std::string::npos ||
                 (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    if (!quote) {
      out += s;
      continue;
    }
    out += '"';
    for (char ch : s) {
      if (ch == '"') out += '"';
      out += ch;
    }
    out += '"';
  }
  out += '\n';
  return out;
}

// Returns false only before the State is changed. After that, bad rows are reported but the load
// succeeds. The current language and the listeners are kept, and no notification is raised, so
// texts already on show are not refreshed from here.
bool Localization::LoadCsv(const std::string& text, const std::string& source,
                           std::vector<std::string>* errors) {
  // The flag only picks the log level; errors receives each problem either way, without the source
  // name.
  auto report = [&](const std::string& problem, bool error = false) {
    if (error)
      Log::Error("[Localization] " + source + ": " + problem);
    else
      Log::Warning("[Localization] " + source + ": " + problem);
    if (errors) errors->push_back(problem);
  };
  State& s = S();
  std::vector<CsvRow> rows;
  int badLine = 0;
  if (!Parse(text, rows, badLine)) {
    // Everything after the quote would be one long text: refuse the table
    // rather than load the part before it as if that were all.
    report("line " + std::to_string(badLine) + ": a quoted field is never closed", true);
    return false;
  }
  if (rows.empty() || rows[0].cells.empty() || rows[0].cells[0] != kKeyColumn) {
    report("line 1: the header must start with \"" + std::string(kKeyColumn) + "\"");
    return false;
  }
  std::vector<std::string> languages(rows[0].cells.begin() + 1, rows[0].cells.end());
  for (size_t a = 0; a < languages.size(); ++a) {
    if (languages[a].empty()) {
      // Plus 2 because columns count from 1 and the key column comes first: languages[0] is column
      // 2.
      report("line 1: language column " + std::to_string(a + 2) + " has no name");
      return false;
    }
    // Columns are looked up by name, so two with the same name could not be told apart.
    for (size_t b = 0; b < a; ++b)
      if (languages[a] == languages[b]) {
        report("line 1: language \"" + languages[a] + "\" appears twice");
        return false;
      }
  }
  if (languages.empty()) {
    report("line 1: the header names no language");
    return false;
  }

  s.languages = std::move(languages);
  s.keys.clear();
  s.rows.clear();
  // Cleared so that gaps in the new table are warned about again.
  s.warnedKeys.clear();
  s.warnedCells.clear();
  s.warnedLanguages.clear();
  const size_t width = s.languages.size() + 1;
  for (size_t r = 1; r < rows.size(); ++r) {
    CsvRow& row = rows[r];
    const std::string where = "line " + std::to_string(row.line) + ": ";
    // With the header Key,English the row A,Yes, sure has 3 cells against a width of 2. Which
    // comma is text cannot be known, so the row is left out.
    if (row.cells.size() > width) {
      report(where + "row has " + std::to_string(row.cells.size()) + " cells, the header " +
             std::to_string(width) + " (quote texts that hold a comma)");
      continue;
    }
    const std::string& key = row.cells[0];
    // Rows without a key are excluded here, so they are reported once, below.
    if (row.cells.size() < width && !key.empty())
      report(where + "row has " + std::to_string(row.cells.size()) + " cells, the header " +
                 std::to_string(width) + " (the missing texts show the first language)",
             true);
    if (key.empty()) {
      report(where + "row has no key");
      continue;
    }
    if (s.rows.count(key)) {
      report(where + "key \"" + key + "\" appears again; the first row is kept");
      continue;
    }
    std::vector<std::string> cells(row.cells.begin() + 1, row.cells.end());
    // Pads a short row with empty texts: with two languages, A,Yes becomes "Yes" and "", and the
    // second language then shows "Yes".
    cells.resize(s.languages.size());
    s.keys.push_back(key);
    s.rows.emplace(key, std::move(cells));
  }
  return true;
}

bool Localization::Read(const std::string& path) {
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    Log::Error("[Localization] no table at \"" + path + "\" under " + Resources::Root());
    return false;
  }
  // path carries no extension; ".csv" is added for the messages only.
  return LoadCsv(*text, path + ".csv");
}

std::string Localization::ToCsv() {
  const State& s = S();
  std::vector<std::string> header{kKeyColumn};
  header.insert(header.end(), s.languages.begin(), s.languages.end());
  std::string out = WriteCsvRow(header);
  for (const std::string& key : s.keys) {
    std::vector<std::string> cells{key};
    // at() finds every key because LoadCsv adds to keys and rows together. Rows skipped while
    // loading are not written back.
    const auto& texts = s.rows.at(key);
    cells.insert(cells.end(), texts.begin(), texts.end());
    out += WriteCsvRow(cells);
  }
  return out;
}

const std::vector<std::string>& Localization::Languages() { return S().languages; }

bool Localization::HasLanguage(const std::string& language) {
  for (const auto& l : S().languages)
    if (l == language) return true;
  return false;
}

const std::vector<std::string>& Localization::Keys() { return S().keys; }

bool Localization::HasKey(const std::string& key) { return S().rows.count(key) > 0; }

std::optional<std::string> Localization::Get(const std::string& key, const std::string& language) {
  const State& s = S();
  auto it = s.rows.find(key);
  if (it == s.rows.end()) return std::nullopt;
  // Exact lookup: unlike Localize, it neither falls back nor warns.
  for (size_t c = 0; c < s.languages.size(); ++c)
    if (s.languages[c] == language) return it->second[c];
  return std::nullopt;
}

const std::string& Localization::Language() { return S().language; }

void Localization::Language(const std::string& language) {
  State& s = S();
  // No warning while no table is loaded, so the language may be set before Read. insert().second
  // is true only the first time a name is added.
  if (!s.languages.empty() && !HasLanguage(language) && s.warnedLanguages.insert(language).second)
    Log::Warning("[Localization] no texts in \"" + language + "\" yet; showing " +
                 s.languages.front());
  s.language = language;
  // Raised even when the same language is set again.
  Notify();
}

std::string Localization::Localize(const std::string& key) {
  State& s = S();
  auto it = s.rows.find(key);
  if (it == s.rows.end()) {
    if (s.warnedKeys.insert(key).second) Log::Warning("[Localization] missing key \"" + key + "\"");
    return key;
  }
  const std::vector<std::string>& cells = it->second;
  // An empty cell in the current language falls through to the first column's text below.
  for (size_t c = 0; c < s.languages.size(); ++c)
    if (s.languages[c] == s.language && !cells[c].empty()) return cells[c];
  // Untranslated (or a language without a column): the first language's text.
  // A missing column was already warned about when it was chosen.
  if (HasLanguage(s.language) && s.warnedCells.insert(key + '\n' + s.language).second)
    Log::Warning("[Localization] \"" + key + "\" has no " + s.language + " text");
  if (!cells.empty() && !cells[0].empty()) return cells[0];
  // Reached when the first language's cell is empty as well.
  return key;
}

int Localization::AddOnLanguageChanged(std::function<void()> listener, const Object* owner) {
  State& s = S();
  Listener l;
  l.id = s.nextId++;
  l.fn = std::move(listener);
  l.owner = owner;
  l.owned = owner != nullptr;
  s.listeners.push_back(std::move(l));
  // Read from the stored listener, since l has been moved from.
  return s.listeners.back().id;
}

void Localization::RemoveOnLanguageChanged(int id) {
  // An unknown id removes nothing.
  std::erase_if(S().listeners, [id](const Listener& l) { return l.id == id; });
}

// Listeners whose owner is gone still count until the next language change drops them.
int Localization::ListenerCount() { return static_cast<int>(S().listeners.size()); }

// Ids start again at 1, so an id from before must not be used afterwards: it could remove a new
// listener.
void Localization::Reset() { S() = State(); }

}  // namespace hs
