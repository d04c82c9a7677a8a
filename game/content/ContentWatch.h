#pragma once
// The designer's loop (headscratch --watch): the level on screen follows its
// files. When its piece, the text table, the art or settings.json is written,
// the edit goes through the content validator first; a good one reloads the
// level in place (the same stage, the player's record untouched, nothing
// saved), a bad one keeps the last good level playing and shows the
// validator's lines ("file:pointer: problem") over the game and on stderr
// until the file is good again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/content/ContentValidator.h"

namespace hs {

class FileWatcher;
class GameObject;
class Text;

class ContentWatch {
 public:
  // Follows the content folder under Resources::Root().
  ContentWatch();
  ~ContentWatch();

  // Once a frame, before the scene's: takes in what was written since.
  void Update();

  // What the last edit that did not load got wrong; empty while all is good.
  const ContentValidator::Problems& problems() const { return problems_; }
  // The overlay showing them (null until one was needed).
  GameObject* overlay() const { return overlay_.get(); }
  int reloads() const { return reloads_; }

 private:
  void Show(const ContentValidator::Problems& problems);
  void Reload(bool texts, bool art, bool settings);

  std::unique_ptr<FileWatcher> watcher_;
  ContentValidator::Problems problems_;
  // Files whose last edit did not load: checked again on any later edit.
  std::vector<std::string> broken_;
  std::string piece_;  // the level piece on screen at the last look
  Ref<GameObject> overlay_;
  Ref<Text> overlayText_;
  int reloads_ = 0;
};

}  // namespace hs
