#pragma once
// The localisation service: the table of player-facing texts, the current
// language, Localize(key) and a language-changed notification.
//
// THE TABLE FILE: content/Localization.csv, UTF-8, RFC 4180 CSV, so that any
// spreadsheet or CSV tool reads it and writes it back unchanged:
//   Key,English,Vietnamese
//   Text_Level_1,Tap the largest animal,Chạm vào con vật lớn nhất
//   Win_Level_1,"An elephant is big, even when drawn small.","Voi vẫn to, dù vẽ nhỏ."
// - The first row is the header: "Key", then one column per language, named
//   exactly as Language() names it ("English"). Adding a language is adding a
//   column.
// - A field holding a comma, a double quote, a line break or leading or
//   trailing spaces is quoted; a double quote inside a quoted field is doubled
//   (""). Quoted fields may span lines. Rows end with LF (CRLF is read too);
//   a UTF-8 byte-order mark at the start is skipped.
// - Blank lines are ignored. A row with fewer cells than the header is an
//   error (logged with its line) and has empty texts for the rest; a row with
//   more cells is an error (usually a comma that should have been quoted) and
//   is skipped. A repeated key keeps its first row. A quoted field that is
//   never closed refuses the whole table (the old one stays).
// - An empty cell means "not translated yet": Localize falls back to the first
//   language column and warns once for that key and language.
//
// Lookups: a key missing from the table returns the key itself and logs one
// warning per key. The service is main-thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hs {

class Object;

class Localization {
 public:
  static constexpr const char* kKeyColumn = "Key";
  static constexpr const char* kDefaultLanguage = "English";

  // Loads the table from a content resource ("Localization" ->
  // content/Localization.csv). False (and logged) when it is missing or its
  // header is unusable; row errors are logged and those rows skipped.
  static bool Read(const std::string& path = "Localization");
  // Replaces the table with CSV text. Problems go to `errors` (one line each,
  // "line N: ...") and to the log; false (table unchanged) when the header is
  // unusable or a quote is never closed.
  static bool LoadCsv(const std::string& text, const std::string& source = "Localization.csv",
                      std::vector<std::string>* errors = nullptr);
  // The table as CSV text in the format above (header first, rows in table order).
  static std::string ToCsv();

  // Language columns, in file order.
  static const std::vector<std::string>& Languages();
  static bool HasLanguage(const std::string& language);
  // Keys in file order.
  static const std::vector<std::string>& Keys();
  static bool HasKey(const std::string& key);
  // The cell of `key` in `language`; empty when the key or column is missing
  // (an untranslated cell gives an empty string).
  static std::optional<std::string> Get(const std::string& key, const std::string& language);

  // The current language ("English" until set).
  static const std::string& Language();
  // Sets the current language and raises the language-changed notification.
  // A language without a column is kept (the choice is the player's) and
  // warned about once; its texts come from the first language column.
  static void Language(const std::string& language);

  // The text of `key` in the current language (see the header comment for the
  // fallbacks).
  static std::string Localize(const std::string& key);

  // Language-changed notification. A listener whose owner has been destroyed
  // is skipped and dropped. Returns an id for RemoveOnLanguageChanged.
  static int AddOnLanguageChanged(std::function<void()> listener, const Object* owner = nullptr);
  static void RemoveOnLanguageChanged(int id);
  static int ListenerCount();

  // Forgets the table, the language, the listeners and the warnings given (tests).
  static void Reset();

  // RFC 4180 reading and writing, shared with the content tools. ParseCsv
  // returns rows of cells; `errorLine` is set (1-based) for an unterminated
  // quote, with the rows read before it returned.
  static std::vector<std::vector<std::string>> ParseCsv(const std::string& text,
                                                        int* errorLine = nullptr);
  static std::string WriteCsvRow(const std::vector<std::string>& cells);
};

}  // namespace hs
