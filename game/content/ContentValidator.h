#pragma once
// The content validator: what the game can tell about its content folder
// without playing it. Every scene and level piece loads cleanly, every stage
// of the catalog has its piece and its texts in every language, and every
// piece is playable as written (steps the bot can perform, answer controls
// wired, clips the level will ask for, touch targets a finger can hit on a
// portrait screen). `headscratch --check` runs all of it; the watch of
// `--watch` runs a piece's part on every edit; the content test runs it over
// the shipped folder.
//
// Further checks of a built piece (the layout of a level against the HUD, for
// one) join through AddPieceCheck, and then run wherever the validator runs.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hs {

class GameObject;
class LevelKinds;
class PieceTemplate;

struct ContentProblem {
  std::string file;     // relative to the content root: "Level/Level_3.json"
  std::string pointer;  // JSON pointer into the file; empty for the whole file
  std::string problem;
  // "file:pointer: problem" ("file: problem" for the whole file), the line
  // --check prints.
  std::string Line() const;
};

class ContentValidator {
 public:
  using Problems = std::vector<ContentProblem>;
  using PieceCheck = std::function<void(GameObject& root, const std::string& stage,
                                        const std::string& file, Problems& out)>;

  // A loader error "<file>: <JSON pointer>: <problem>" split into its parts.
  static ContentProblem FromLoaderError(const std::string& error);
  // The JSON pointer of an object of a piece tree ("/children/2/children/0").
  static std::string PointerOf(const GameObject& object, const GameObject& root);

  // A file under the content root built as a template; the loader's errors
  // and any warning logged meanwhile are problems of that file. Null when it
  // does not load.
  static std::unique_ptr<PieceTemplate> LoadClean(const std::string& path, Problems& out);
  // The same for text in hand (a file just written, read once).
  static std::unique_ptr<PieceTemplate> BuildClean(const std::string& text, const std::string& path,
                                                   Problems& out);

  // The checks of one built level piece, the added ones included. Returns the
  // kind the piece plays as ("DRAG", "FIND", ...), empty when it has no Level.
  // The kind is the one of LevelKinds::Shipped(), or of `kinds`; a level no
  // kind takes is a problem.
  static std::string CheckPiece(GameObject& root, const std::string& stage, const std::string& file,
                                Problems& out);
  static std::string CheckPiece(GameObject& root, const std::string& stage, const std::string& file,
                                Problems& out, const LevelKinds& kinds);
  // Localization.csv: readable, and each stage's keys in every language.
  static void CheckTexts(const std::vector<std::string>& stages, Problems& out);
  // The emoji every sprite and scratch cover below `root` draws ("🍎").
  static std::set<std::string> EmojiOf(GameObject& root);
  // settings.json: well-formed JSON (the game reads its blocks at start).
  static void CheckSettings(Problems& out);
  // The whole content folder under Resources::Root().
  static Problems CheckAll();

  static void AddPieceCheck(PieceCheck check);

 private:
  static std::vector<PieceCheck>& Extra();
};

}  // namespace hs
