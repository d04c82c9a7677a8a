// The data folder's lock on the page. Every tab of the game's site shares the
// one IndexedDB store, but each holds its own copy of the folder in memory,
// so a lock file would lock nothing: the page asks the browser for a named
// lock before the game starts (engine/platform/web/pre.js) and this reads
// whether it got it. A second tab is refused as a second desktop copy is.
#include "engine/platform/AtomicFile.h"

extern "C" int hs_web_owns_saves();  // engine/platform/web/library.js

namespace hs {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, std::string* why) {
  if (!hs_web_owns_saves()) {
    if (why) *why = "another tab of the game is using the data folder " + folder;
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(-1));
}

// The browser's lock is the page's until it closes; there is no file to close.
FolderLock::~FolderLock() { fd_ = -1; }

}  // namespace hs
