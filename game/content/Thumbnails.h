#pragma once
#include <string>

namespace hs {

// Draws every stage's level piece as it first appears, alone on the game's
// background, into DIR/<idThumb>.png ("level_12.png"), small enough for a
// level list cell. The build runs it (headscratch --thumbnails DIR); the game
// reads the folder through ThumbnailManager. Returns how many failed (-1 when
// nothing could start), with the reasons in `error`.
int RenderThumbnails(const std::string& dir, int width, int height, std::string* error);

}  // namespace hs
