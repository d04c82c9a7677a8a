#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/LineBreaks.h"

namespace hs {
namespace {

constexpr const char* kTextFontFile = "DejaVuSans.ttf";
constexpr const char* kEmojiFontFile = "NotoColorEmoji.ttf";
// Noto Color Emoji holds one bitmap strike; it is opened at that size and the
// glyphs are scaled to the text's line height.
constexpr int kEmojiStrike = 109;

// The letter fonts of a text, tried in this order for each character; emoji
// come last, from their own font.
enum Slot { kPrimary = 0, kLatin = 1, kCjk = 2, kEmojiSlot = 3, kSlots = 4 };
constexpr int kFaces = 2;

// Files per face and slot, first found wins (a collection's first face, the
// Japanese one of Noto Sans CJK, also draws Korean).
const std::vector<const char*>& Candidates(int face, int slot) {
  // Static because callers get a reference to it.
  static const std::vector<const char*> none;
  // The regular face has no Latin entry: its primary font is already DejaVu Sans, so that slot
  // yields no font.
  static const std::vector<const char*> regular[] = {
      {kTextFontFile}, {}, {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}};
  static const std::vector<const char*> display[] = {
      {"Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf", kTextFontFile},
      {"DejaVuSans-Bold.ttf", kTextFontFile},
      {"NotoSansCJK-Bold.ttc", "NotoSansCJK-Regular.ttc"}};
  if (slot < 0 || slot >= kEmojiSlot) return none;
  return face == 1 ? display[slot] : regular[slot];
}

// Text fonts kept open at once (face, slot and size each count).
constexpr size_t kOpenFonts = 24;

struct Fonts {
  // Cleared to make the next Ready look for the files again.
  bool searched = false;
  bool ttfReady = false;
  // Shared by the start-up failure and the missing-file message, so just one of them is logged
  // until Shutdown resets it.
  bool reported = false;
  std::string textPath, emojiPath;
  std::string paths[kFaces][kEmojiSlot];
  // Open fonts by face, slot and size, the most recently used first in
  // `order`. Each holds its face's tables and glyph caches (a CJK face is
  // large), so only the recent ones stay open: a best fit tries many sizes.
  struct Open {
    TTF_Font* font = nullptr;
    // This font's place in `order`, so a hit can be moved to the front without a search. List
    // iterators survive such moves.
    std::list<std::tuple<int, int, int>>::iterator at;
  };
  std::map<std::tuple<int, int, int>, Open> text;
  std::list<std::tuple<int, int, int>> order;
  TTF_Font* emoji = nullptr;
  std::vector<std::string> extraDirs;
};
std::recursive_mutex& Mutex() {
  static std::recursive_mutex m;
  return m;
}

// Never destroyed: fonts stay open until the process ends, and a static
// destructor would run after (or before) the font library's own.
Fonts& F() {
  static Fonts* f = new Fonts();
  return *f;
}

// The order is the priority, as FindFonts lets the first folder win: added folders, then the
// program's own, then the user's, then the system's.
std::vector<std::string> SearchDirs() {
  std::vector<std::string> dirs = F().extraDirs;
  dirs.push_back(Resources::Root() + "/fonts");
  if (const char* d = std::getenv("HS_FONT_DIR")) dirs.emplace_back(d);
  const char* home = std::getenv("HOME");
  if (const char* x = std::getenv("XDG_DATA_HOME"))
    dirs.push_back(std::string(x) + "/fonts");
  else if (home)
    dirs.push_back(std::string(home) + "/.local/share/fonts");
  if (home) dirs.push_back(std::string(home) + "/.fonts");
  dirs.emplace_back("/usr/local/share/fonts");
  dirs.emplace_back("/usr/share/fonts");
  return dirs;
}

// Where each of `files` is: the first folder of SearchDirs holding it wins,
// there the file itself before one further down. Each folder is walked once
// for all of them (a walk per file listed the system's fonts seven times at
// every start).
std::unordered_map<std::string, std::string> FindFonts(const std::vector<std::string>& files) {
  namespace fs = std::filesystem;
  std::unordered_map<std::string, std::string> found;
  for (const std::string& dir : SearchDirs()) {
    std::error_code ec;
    // Comparing counts works because the caller passes no name twice.
    if (found.size() == files.size()) break;
    if (!fs::is_directory(dir, ec)) continue;
    std::unordered_map<std::string, std::string> here;
    size_t wanted = 0;
    for (const std::string& file : files) {
      if (found.count(file)) continue;
      ++wanted;
      // A file directly in the folder is noted before the walk, which then leaves that name alone
      // even if it meets another copy further down.
      if (fs::exists(fs::path(dir) / file, ec)) here[file] = (fs::path(dir) / file).string();
    }
    if (here.size() < wanted) {
      // The overloads taking an error code do not throw on a folder that cannot be read; the walk
      // of this folder ends and what it found so far is kept.
      for (fs::recursive_directory_iterator
               it(dir, fs::directory_options::skip_permission_denied, ec),
           end;
           it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (!found.count(name) && !here.count(name) &&
            std::find(files.begin(), files.end(), name) != files.end())
          here[name] = it->path().string();
        if (here.size() == wanted) break;
      }
    }
    // Holds just names not found before, so nothing from an earlier folder is replaced.
    found.merge(here);
  }
  return found;
}

// Starts the font library and searches for the files, each once while it succeeds. True needs only
// DejaVu Sans; a missing emoji font does not stop text from being drawn.
bool Ready() {
  Fonts& f = F();
  if (!f.ttfReady) {
    if (TTF_Init() != 0) {
      if (!f.reported) Log::Error(std::string("Text: SDL2_ttf cannot start: ") + TTF_GetError());
      // Also silences ReportMissingOnce, which FaceFont calls next and which would otherwise blame
      // missing files. The start itself is tried again on the next call.
      f.reported = true;
      return false;
    }
    f.ttfReady = true;
  }
  if (!f.searched) {
    f.searched = true;
    std::vector<std::string> files{kTextFontFile, kEmojiFontFile};
    for (int face = 0; face < kFaces; ++face)
      for (int slot = 0; slot < kEmojiSlot; ++slot)
        for (const char* file : Candidates(face, slot))
          if (std::find(files.begin(), files.end(), file) == files.end()) files.emplace_back(file);
    auto found = FindFonts(files);
    auto at = [&found](const std::string& file) {
      auto it = found.find(file);
      return it == found.end() ? std::string() : it->second;
    };
    f.textPath = at(kTextFontFile);
    f.emojiPath = at(kEmojiFontFile);
    for (int face = 0; face < kFaces; ++face)
      for (int slot = 0; slot < kEmojiSlot; ++slot) {
        // A repeated search must not keep a path that the earlier one left here.
        f.paths[face][slot].clear();
        for (const char* file : Candidates(face, slot)) {
          f.paths[face][slot] = at(file);
          if (!f.paths[face][slot].empty()) break;
        }
      }
  }
  return !f.textPath.empty();
}

std::string MissingMessage() {
  Fonts& f = F();
  std::string m;
  if (f.textPath.empty())
    m += "DejaVuSans.ttf was not found: install the Debian package fonts-dejavu-core or put "
         "the file under content/fonts/. ";
  if (f.emojiPath.empty())
    m += "NotoColorEmoji.ttf was not found: install the Debian package fonts-noto-color-emoji "
         "or put the file under content/fonts/.";
  while (!m.empty() && m.back() == ' ') m.pop_back();
  return m;
}

void ReportMissingOnce() {
  Fonts& f = F();
  if (f.reported) return;
  f.reported = true;
  Log::Error("Text: " + MissingMessage());
}

// A letter font of a face; null when that slot has no font (or, for the
// primary slot, when DejaVu Sans itself is missing).
TTF_Font* FaceFont(int face, int slot, int size) {
  if (!Ready()) {
    ReportMissingOnce();
    return nullptr;
  }
  size = std::clamp(size, 1, 1000);
  face = std::clamp(face, 0, kFaces - 1);
  Fonts& f = F();
  auto key = std::make_tuple(face, slot, size);
  auto it = f.text.find(key);
  if (it != f.text.end()) {
    // Moves the list node to the front in place, so the stored iterator stays valid.
    f.order.splice(f.order.begin(), f.order, it->second.at);
    return it->second.font;
  }
  // A reference, so that clearing it below changes the stored path. If a display font cannot be
  // opened, its primary path becomes empty and the next call uses DejaVu Sans; if DejaVu Sans
  // fails that way, Ready turns false.
  std::string& path =
      slot == kPrimary && f.paths[face][slot].empty() ? f.textPath : f.paths[face][slot];
  if (path.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) {
    Log::Error("Text: cannot open " + path + ": " + TTF_GetError());
    // Remembers the failure, so the same file is not opened and logged again for each text.
    path.clear();
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Pushed first, because the map entry stores the iterator to this new front node.
  f.order.push_front(key);
  f.text[key] = Fonts::Open{font, f.order.begin()};
  // A layout uses a few fonts at one size, all touched just now: the ones
  // closed are long unused.
  while (f.order.size() > kOpenFonts) {
    // The map and the list hold the same keys, so this lookup finds its entry. The font just
    // opened is at the front and cannot be the one closed.
    auto last = f.text.find(f.order.back());
    TTF_CloseFont(last->second.font);
    f.text.erase(last);
    f.order.pop_back();
  }
  return font;
}

TTF_Font* TextFont(int size) { return FaceFont(0, kPrimary, size); }

TTF_Font* EmojiFont() {
  Fonts& f = F();
  // One open font serves each text size, as the scaling happens on its pixels.
  if (f.emoji) return f.emoji;
  if (!Ready() || f.emojiPath.empty()) {
    if (!f.emojiPath.empty() || !f.reported) ReportMissingOnce();
    return nullptr;
  }
  f.emoji = TTF_OpenFont(f.emojiPath.c_str(), kEmojiStrike);
  if (!f.emoji) {
    Log::Error("Text: cannot open " + f.emojiPath + ": " + TTF_GetError());
    f.emojiPath.clear();
  }
  return f.emoji;
}

// ---- characters -------------------------------------------------------------

struct CodePoint {
  uint32_t cp;
  size_t start, length;
};

// Splits UTF-8 into code points with their byte ranges. A byte that does not start a complete
// sequence becomes U+FFFD with length 1, so decoding resumes at the next byte and the ranges still
// cover the whole string.
std::vector<CodePoint> Decode(const std::string& s) {
  std::vector<CodePoint> out;
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    uint32_t cp = 0xFFFD;
    size_t n = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 6) {
      n = 2;
    } else if ((c >> 4) == 14) {
      n = 3;
    } else if ((c >> 3) == 30) {
      n = 4;
    }
    if (n > 1) {
      bool ok = i + n <= s.size();
      // Keeps the payload bits of the lead byte. For C3 A9, n is 2 and the mask 0x1F, so v starts
      // at 3; the next byte adds 0x29, giving 3 * 64 + 41 = 233, which is U+00E9.
      uint32_t v = c & (0xFF >> (n + 1));
      for (size_t k = 1; ok && k < n; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) ok = false;
        v = (v << 6) | (cc & 0x3F);
      }
      if (ok) {
        cp = v;
      } else {
        n = 1;
      }
    }
    out.push_back({cp, i, n});
    i += n;
  }
  return out;
}

// Wider than combining marks: variation selectors, the skin tone modifiers and the tag characters
// of some flags also attach to the character before them.
bool IsCombining(uint32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE20 && cp <= 0xFE2F) || (cp >= 0xFE00 && cp <= 0xFE0F) ||
         (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
}
// Two of these in a row form one flag.
bool IsRegional(uint32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// One user-perceived character: a base with its marks, modifiers and
// zero-width-joined partners; drawn with one font.
struct Cluster {
  // Half-open range into the laid-out text, so consecutive clusters can be cut out as one
  // substring.
  size_t start, end;    // bytes
  int font = kPrimary;  // Slot
  // Marks where a line may break; such clusters are left out at a line's end.
  bool space = false;
  bool newline = false;
};

std::vector<Cluster> Clusters(const std::string& s, TTF_Font* const fonts[kSlots]) {
  std::vector<CodePoint> cps = Decode(s);
  std::vector<Cluster> out;
  TTF_Font* emoji = fonts[kEmojiSlot];
  auto has = [&](int slot, uint32_t cp) {
    return fonts[slot] && TTF_GlyphIsProvided32(fonts[slot], cp) != 0;
  };
  size_t i = 0;
  while (i < cps.size()) {
    size_t j = i + 1;
    uint32_t base = cps[i].cp;
    bool askEmoji = false;
    // Pairs flags from the left: three regional letters give one flag and one single letter.
    if (IsRegional(base) && j < cps.size() && IsRegional(cps[j].cp)) ++j;
    while (j < cps.size()) {
      uint32_t c = cps[j].cp;
      // U+FE0F asks for the emoji form and U+20E3 is the keycap: '1', U+FE0F, U+20E3 becomes one
      // emoji cluster, while a plain '1' stays a letter.
      if (c == 0xFE0F || c == 0x20E3) askEmoji = true;
      if (IsCombining(c) || c == 0x20E3) {
        ++j;
      } else if (c == 0x200D && j + 1 < cps.size()) {
        // Takes the joiner and its partner together. Three people joined by two joiners are five
        // code points and one cluster. A joiner that ends the text has no partner and starts a
        // cluster of its own.
        j += 2;
        askEmoji = true;
      } else {
        break;
      }
    }
    Cluster cl{cps[i].start, cps[j - 1].start + cps[j - 1].length};
    cl.newline = base == '\n';
    cl.space = base == ' ' || base == '\t';
    if (!cl.newline && !cl.space && base >= 0x80) {
      // Emoji are decided against the Latin fonts only: the CJK fonts hold
      // plain forms of many symbols that should stay colour emoji.
      bool textHas = has(kPrimary, base) || has(kLatin, base);
      // A symbol the letter fonts hold stays text unless a selector, keycap or joiner asks for
      // emoji. The emoji font must hold the base in any case, or the letter fonts are tried. If
      // none of those has it either, the cluster keeps the primary font.
      if (emoji && (askEmoji || !textHas || IsRegional(base)) && has(kEmojiSlot, base)) {
        cl.font = kEmojiSlot;
      } else if (!has(kPrimary, base)) {
        for (int slot : {kLatin, kCjk})
          if (has(slot, base)) {
            cl.font = slot;
            break;
          }
      }
    } else if (!cl.newline && !cl.space && askEmoji && emoji && has(kEmojiSlot, base)) {
      cl.font = kEmojiSlot;
    }
    out.push_back(cl);
    i = j;
  }
  return out;
}

// Needs the other slots filled beforehand, since an empty slot counts as lacking the character.
// ASCII never asks for the CJK font.
bool NeedsCjk(const std::string& s, TTF_Font* const fonts[kSlots]) {
  auto has = [&](int slot, uint32_t cp) {
    return fonts[slot] && TTF_GlyphIsProvided32(fonts[slot], cp) != 0;
  };
  for (const CodePoint& c : Decode(s))
    if (c.cp >= 0x80 && !has(kPrimary, c.cp) && !has(kLatin, c.cp) && !has(kEmojiSlot, c.cp))
      return true;
  return false;
}

// ---- layout -----------------------------------------------------------------

struct Layout {
  TTF_Font* fonts[kSlots] = {nullptr, nullptr, nullptr, nullptr};
  int ascent[kSlots] = {0, 0, 0, 0};
  float emojiScale = 1;
  int fontHeight = 0, lineSkip = 0;
  // Rows that marks reach above the first line and below the last one
  // (Vietnamese stacks two marks over a capital, past the font's ascent).
  int overTop = 0, overBottom = 0;
  std::string text;
  std::vector<Cluster> clusters;
  struct Line {
    // Half-open; equal values make an empty line.
    size_t begin, end;  // clusters
    int width;
  };
  std::vector<Line> lines;
  int width = 0, height = 0;
  bool wordCut = false;  // a stretch with no break opportunity was cut
};

std::string Part(const Layout& L, size_t a, size_t b) {
  return L.text.substr(L.clusters[a].start, L.clusters[b - 1].end - L.clusters[a].start);
}

int RunWidth(const Layout& L, size_t a, size_t b, int font) {
  if (a >= b) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(L.fonts[font], Part(L, a, b).c_str(), &w, &h);
  if (font == kEmojiSlot) return static_cast<int>(std::lround(w * L.emojiScale));
  return w;
}

// Width of clusters [a, b), one font run at a time.
int Measure(const Layout& L, size_t a, size_t b) {
  int w = 0;
  size_t i = a;
  while (i < b) {
    size_t j = i + 1;
    while (j < b && L.clusters[j].font == L.clusters[i].font) ++j;
    w += RunWidth(L, i, j, L.clusters[i].font);
    i = j;
  }
  return w;
}

// Where a run's surface starts against its line: the font library makes the
// surface taller when a glyph rises above the ascent or falls below the
// descent, and moves the baseline down by what rose above.
struct RunBox {
  int top = 0;     // of the surface, from the line's top
  int height = 0;  // of the surface
};
RunBox RunPlace(const Layout& L, TTF_Font* font, int slot, const std::string& part) {
  int w = 0, h = 0;
  TTF_SizeUTF8(font, part.c_str(), &w, &h);
  int rise = 0;
  if (h > TTF_FontHeight(font)) {
    const int ascent = TTF_FontAscent(font);
    for (const CodePoint& c : Decode(part)) {
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, c.cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
        rise = std::max(rise, maxy - ascent);
    }
  }
  return {L.ascent[kPrimary] - L.ascent[slot] - rise, h};
}

// How far the ink of clusters [a, b) reaches above the line's top and below
// its bottom (zero for most texts).
void Overshoot(const Layout& L, size_t a, size_t b, int* above, int* below) {
  *above = *below = 0;
  size_t i = a;
  while (i < b) {
    const int font = L.clusters[i].font;
    size_t j = i + 1;
    while (j < b && L.clusters[j].font == font) ++j;
    if (font != kEmojiSlot) {
      RunBox box = RunPlace(L, L.fonts[font], font, Part(L, i, j));
      *above = std::max(*above, -box.top);
      *below = std::max(*below, box.top + box.height - L.fontHeight);
    }
    i = j;
  }
}

// The lines of one paragraph, clusters [p, q): each as long as the width
// allows, ended at the last break opportunity that fits (spaces at the end
// of a line hang past it and are not counted). A stretch with no
// opportunity that is wider than a line is cut between characters.
void WrapParagraph(Layout& L, size_t p, size_t q, int wrap, const std::vector<bool>& breakAfter) {
  auto trim = [&](size_t b, size_t e) {
    while (e > b && L.clusters[e - 1].space) --e;
    return e;
  };
  auto emit = [&](size_t b, size_t e) { L.lines.push_back({b, e, Measure(L, b, e)}); };
  if (wrap <= 0) {
    emit(p, trim(p, q));
    return;
  }
  std::vector<size_t> ends;  // where a line may end: after these clusters' starts
  for (size_t c = p; c + 1 < q; ++c)
    if (breakAfter[c]) ends.push_back(c + 1);
  ends.push_back(q);
  // Japanese and Chinese break between any two characters, words too: a
  // line that can end on a clause mark and be at least half full ends there.
  auto clause = [&](size_t end) {
    std::string mark = Part(L, end - 1, end);
    return mark == "\u3002" || mark == "\u3001" || mark == "\uFF01" || mark == "\uFF1F" ||
           mark == "\uFF0C";
  };
  size_t lineBegin = p;
  size_t fitting = lineBegin;  // the furthest end found to fit, lineBegin if none
  size_t atClause = 0;         // index in `ends` + 1 of the last clause end that fits
  for (size_t k = 0; k < ends.size();) {
    size_t end = ends[k];
    if (end <= lineBegin) {
      ++k;
      continue;
    }
    // Measured as one run, so kerning and shaping across words count.
    if (Measure(L, lineBegin, trim(lineBegin, end)) <= wrap) {
      fitting = end;
      if (clause(end)) atClause = k + 1;
      ++k;
      continue;
    }
    if (fitting > lineBegin) {
      if (atClause > 0 && ends[atClause - 1] > lineBegin && ends[atClause - 1] < fitting &&
          2 * Measure(L, lineBegin, ends[atClause - 1]) >= wrap) {
        fitting = ends[atClause - 1];
        k = atClause;  // what follows it is measured again on the new line
      }
      atClause = 0;
      emit(lineBegin, trim(lineBegin, fitting));
      lineBegin = fitting;
      while (lineBegin < q && L.clusters[lineBegin].space) ++lineBegin;
      fitting = lineBegin;
      continue;  // the same end, measured on the new line
    }
    // Nothing fits: as many characters as the line holds, at least one.
    size_t stop = trim(lineBegin, end);
    size_t c = lineBegin + 1;
    while (c < stop && Measure(L, lineBegin, c + 1) <= wrap) ++c;
    if (c >= stop) {
      fitting = end;
      ++k;
      continue;
    }
    emit(lineBegin, c);
    L.wordCut = true;
    lineBegin = fitting = c;
    atClause = 0;
  }
  emit(lineBegin, trim(lineBegin, std::max(lineBegin, fitting)));
}

bool MakeLayout(const std::string& utf8, const TextStyle& style, Layout& L) {
  const int face = static_cast<int>(style.face);
  L.fonts[kPrimary] = FaceFont(face, kPrimary, style.size);
  if (!L.fonts[kPrimary]) return false;
  L.fonts[kLatin] = FaceFont(face, kLatin, style.size);
  L.fonts[kEmojiSlot] = EmojiFont();
  // The CJK font is large: opened only for a text that has a character none
  // of the others draws (Clusters would pick it for nothing else).
  L.fonts[kCjk] = NeedsCjk(utf8, L.fonts) ? FaceFont(face, kCjk, style.size) : nullptr;
  L.clusters = Clusters(utf8, L.fonts);
  // One text, one face: a letter its own font lacks puts the whole text in
  // the fallback, rather than one word of a row in another weight.
  if (std::any_of(L.clusters.begin(), L.clusters.end(),
                  [](const Cluster& c) { return c.font == kLatin; })) {
    std::swap(L.fonts[kPrimary], L.fonts[kLatin]);
    L.clusters = Clusters(utf8, L.fonts);
  }
  TTF_Font* primary = L.fonts[kPrimary];
  L.text = utf8;
  L.fontHeight = TTF_FontHeight(primary);
  L.lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(primary) *
                                                        std::max(0.1f, style.lineSpacing))));
  for (int slot = 0; slot < kEmojiSlot; ++slot)
    if (L.fonts[slot]) L.ascent[slot] = TTF_FontAscent(L.fonts[slot]);
  if (L.fonts[kEmojiSlot])
    L.emojiScale = static_cast<float>(L.fontHeight) / TTF_FontHeight(L.fonts[kEmojiSlot]);

  // A break may follow a cluster where the rules allow one after its last
  // byte; never inside a cluster (an emoji sequence, a letter and its marks).
  const size_t n = L.clusters.size();
  std::vector<bool> breakAfter(n, false);
  if (style.wrapWidth > 0) {
    std::vector<LineBreak> rules = LineBreaks::Of(utf8);
    for (size_t c = 0; c < n; ++c) {
      LineBreak b = rules[L.clusters[c].end - 1];
      breakAfter[c] = b == LineBreak::Allow || b == LineBreak::Must;
    }
  }
  size_t p = 0;
  while (p <= n) {
    // One paragraph: up to the next newline.
    size_t q = p;
    while (q < n && !L.clusters[q].newline) ++q;
    WrapParagraph(L, p, q, style.wrapWidth, breakAfter);
    p = q + 1;
  }
  for (const auto& line : L.lines) L.width = std::max(L.width, line.width);
  int count = static_cast<int>(L.lines.size());
  if (count > 0) {
    int above = 0, below = 0;
    Overshoot(L, L.lines.front().begin, L.lines.front().end, &above, &below);
    L.overTop = above;
    Overshoot(L, L.lines.back().begin, L.lines.back().end, &above, &below);
    L.overBottom = below;
  }
  L.height = count > 0 ? (count - 1) * L.lineSkip + L.fontHeight + L.overTop + L.overBottom : 0;
  return true;
}

// ---- pixels -----------------------------------------------------------------

// Straight-alpha "over" of an RGBA32 image onto the texture.
void BlitOver(Texture2D& dst, const uint8_t* src, int sw, int sh, int pitch, int dx, int dy,
              float alpha) {
  std::vector<uint8_t>& px = dst.pixelsMutable();
  const int dw = dst.width(), dh = dst.height();
  for (int y = 0; y < sh; ++y) {
    int ty = dy + y;
    // Clips rows outside the texture, as the columns below; a taller fallback font can start above
    // row 0.
    if (ty < 0 || ty >= dh) continue;
    const uint8_t* s = src + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < sw; ++x) {
      int tx = dx + x;
      if (tx < 0 || tx >= dw) continue;
      float sa = s[x * 4 + 3] / 255.f * alpha;
      // Besides saving work, this keeps oa above 0 for the division below.
      if (sa <= 0) continue;
      uint8_t* d = px.data() + (static_cast<size_t>(ty) * dw + tx) * 4;
      float da = d[3] / 255.f;
      float oa = sa + da * (1 - sa);
      for (int k = 0; k < 3; ++k) {
        // Half-opaque 255 over half-opaque 0 gives oa = 0.5 + 0.5 * 0.5 = 0.75 and a colour of 255
        // * 0.5 / 0.75 = 170.
        float v = (s[x * 4 + k] * sa + d[k] * da * (1 - sa)) / oa;
        d[k] = static_cast<uint8_t>(std::min(255.f, v + 0.5f));
      }
      d[3] = static_cast<uint8_t>(std::min(255.f, oa * 255.f + 0.5f));
    }
  }
}

// Area-weighted resample of RGBA32 (premultiplied while averaging).
std::vector<uint8_t> Resample(const uint8_t* src, int sw, int sh, int pitch, int dw, int dh) {
  std::vector<uint8_t> out(static_cast<size_t>(dw) * dh * 4, 0);
  // Source pixels per output pixel, so dw and dh must be at least 1; the callers clamp them. From
  // 3 pixels to 2 the step is 1.5: the first output pixel weighs source pixels 0 and 1 by 1 and
  // 0.5.
  const float fx = static_cast<float>(sw) / dw, fy = static_cast<float>(sh) / dh;
  for (int y = 0; y < dh; ++y) {
    float y0 = y * fy, y1 = y0 + fy;
    for (int x = 0; x < dw; ++x) {
      float x0 = x * fx, x1 = x0 + fx;
      float acc[4] = {0, 0, 0, 0}, area = 0;
      for (int sy = static_cast<int>(y0); sy < sh && sy < y1; ++sy) {
        float wy = std::min(y1, sy + 1.f) - std::max(y0, static_cast<float>(sy));
        if (wy <= 0) continue;
        const uint8_t* row = src + static_cast<size_t>(sy) * pitch;
        for (int sx = static_cast<int>(x0); sx < sw && sx < x1; ++sx) {
          float wx = std::min(x1, sx + 1.f) - std::max(x0, static_cast<float>(sx));
          if (wx <= 0) continue;
          float w = wx * wy;
          float a = row[sx * 4 + 3] / 255.f;
          // Weighting by alpha keeps the colour of transparent pixels from tinting the edges of a
          // glyph.
          for (int k = 0; k < 3; ++k) acc[k] += row[sx * 4 + k] * a * w;
          acc[3] += a * w;
          area += w;
        }
      }
      uint8_t* d = out.data() + (static_cast<size_t>(y) * dw + x) * 4;
      // A fully transparent result keeps the zeros from the initial fill and avoids dividing by 0.
      if (area <= 0 || acc[3] <= 0) continue;
      // Colour is divided by the summed alpha, which undoes the weighting; alpha is divided by the
      // covered area.
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(std::min(255.f, acc[k] / acc[3]));
      d[3] = static_cast<uint8_t>(std::min(255.f, acc[3] / area * 255.f + 0.5f));
    }
  }
  return out;
}

SDL_Surface* RenderRun(TTF_Font* font, const std::string& part, SDL_Color color) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, part.c_str(), color);
  if (!s) return nullptr;
  // Fixes the byte order to R, G, B, A, which the blending and copying code indexes directly. The
  // caller frees the returned surface; null means the run could not be drawn.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

std::shared_ptr<Texture2D> TextRasterizer::Render(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return nullptr;
  std::lock_guard lock(Mutex());
  Layout L;
  if (!MakeLayout(utf8, style, L)) return std::make_shared<Texture2D>(1, 1);
  auto tex = std::make_shared<Texture2D>(std::max(1, L.width), std::max(1, L.height));
  SDL_Color fg{To8(style.color.r), To8(style.color.g), To8(style.color.b), 255};
  SDL_Color white{255, 255, 255, 255};
  int y = L.overTop;
  for (const auto& line : L.lines) {
    int x = 0;
    if (style.alignment == TextAlignment::Center) x = (L.width - line.width) / 2;
    if (style.alignment == TextAlignment::Right) x = L.width - line.width;
    size_t i = line.begin;
    while (i < line.end) {
      const int font = L.clusters[i].font;
      const bool emoji = font == kEmojiSlot;
      size_t j = i + 1;
      while (j < line.end && L.clusters[j].font == font) ++j;
      std::string part = Part(L, i, j);
      int runWidth = RunWidth(L, i, j, font);
      SDL_Surface* s = RenderRun(L.fonts[font], part, emoji ? white : fg);
      // Fallback fonts sit on the primary font's baseline.
      const int dy = emoji ? 0 : RunPlace(L, L.fonts[font], font, part).top;
      if (s) {
        SDL_LockSurface(s);
        const auto* px = static_cast<const uint8_t*>(s->pixels);
        if (emoji) {
          int dw = std::max(1, static_cast<int>(std::lround(s->w * L.emojiScale)));
          int dh = std::max(1, static_cast<int>(std::lround(s->h * L.emojiScale)));
          std::vector<uint8_t> scaled = Resample(px, s->w, s->h, s->pitch, dw, dh);
          BlitOver(*tex, scaled.data(), dw, dh, dw * 4, x, y, style.color.a);
        } else {
          BlitOver(*tex, px, s->w, s->h, s->pitch, x, y + dy, style.color.a);
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
      }
      x += runWidth;
      i = j;
    }
    y += L.lineSkip;
  }
  tex->Apply();
  return tex;
}

// Draws the whole string with the emoji font at its strike size, with no layout or scaling. Null
// means empty input, no emoji font or a failed rendering.
std::shared_ptr<Texture2D> TextRasterizer::RenderEmoji(const std::string& utf8) {
  if (utf8.empty()) return nullptr;
  std::lock_guard lock(Mutex());
  TTF_Font* font = EmojiFont();
  if (!font) return nullptr;
  SDL_Surface* s = RenderRun(font, utf8, {255, 255, 255, 255});
  if (!s) return nullptr;
  auto tex = std::make_shared<Texture2D>(s->w, s->h);
  SDL_LockSurface(s);
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  uint8_t* out = tex->pixelsMutable().data();
  // Copied row by row, since a surface row may be padded beyond width * 4 bytes while the
  // texture's rows are tightly packed.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out + static_cast<size_t>(y) * s->w * 4, px + static_cast<size_t>(y) * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  tex->Apply();
  return tex;
}

// Uses no font state, so it takes no lock.
std::shared_ptr<Texture2D> TextRasterizer::Downscale(const Texture2D& src, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  std::vector<uint8_t> px =
      Resample(src.pixels().data(), src.width(), src.height(), src.width() * 4, width, height);
  auto tex = std::make_shared<Texture2D>(width, height);
  tex->pixelsMutable() = std::move(px);
  tex->Apply();
  return tex;
}

TextSize TextRasterizer::Measure(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return {};
  std::lock_guard lock(Mutex());
  Layout L;
  if (!MakeLayout(utf8, style, L)) {
    // Rough figures so layouts stay sane without fonts.
    int lines = 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
    return {static_cast<int>(utf8.size() * style.size * 0.55f),
            static_cast<int>(lines * style.size * 1.2f), lines};
  }
  return {L.width, L.height, static_cast<int>(L.lines.size()), L.wordCut};
}

std::vector<std::string> TextRasterizer::Lines(const std::string& utf8, const TextStyle& style) {
  std::vector<std::string> out;
  if (utf8.empty()) return out;
  std::lock_guard lock(Mutex());
  Layout L;
  if (!MakeLayout(utf8, style, L)) {
    size_t from = 0;
    for (size_t nl; (nl = utf8.find('\n', from)) != std::string::npos; from = nl + 1)
      out.push_back(utf8.substr(from, nl - from));
    out.push_back(utf8.substr(from));
    return out;
  }
  for (const auto& line : L.lines)
    out.push_back(line.end > line.begin ? Part(L, line.begin, line.end) : std::string());
  return out;
}

int TextRasterizer::BestFitSize(const std::string& utf8, TextStyle style, int maxWidth,
                                int maxHeight, int minSize, int maxSize) {
  if (maxSize < minSize) std::swap(maxSize, minSize);
  minSize = std::max(1, minSize);
  style.wrapWidth = maxWidth;
  auto fits = [&](int size) {
    style.size = size;
    TextSize t = Measure(utf8, style);
    return t.width <= maxWidth && t.height <= maxHeight && !t.wordCut;
  };
  if (fits(maxSize)) return maxSize;
  int lo = minSize, hi = maxSize;  // lo may fit, hi does not
  if (!fits(lo)) return minSize;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid;
  }
  return lo;
}

int TextRasterizer::LineHeight(int size) {
  std::lock_guard lock(Mutex());
  TTF_Font* f = TextFont(size);
  // Uses the regular face whatever the style; without a font it takes the same 1.2 factor as
  // Measure.
  return f ? TTF_FontLineSkip(f) : static_cast<int>(size * 1.2f);
}

bool TextRasterizer::FontsAvailable(std::string* message) {
  std::lock_guard lock(Mutex());
  // Called for its search. Its result is not enough here, because it ignores a missing emoji font.
  Ready();
  Fonts& f = F();
  bool ok = !f.textPath.empty() && !f.emojiPath.empty();
  if (!ok && message) *message = MissingMessage();
  return ok;
}

void TextRasterizer::AddFontFolder(const std::string& dir) {
  std::lock_guard lock(Mutex());
  // Put in front, so the folder added last is searched first.
  F().extraDirs.insert(F().extraDirs.begin(), dir);
  F().searched = false;
}

// Closes the open fonts and forgets the search, while the library stays started and added folders
// are kept. A later call finds and opens the fonts again.
void TextRasterizer::Shutdown() {
  std::lock_guard lock(Mutex());
  Fonts& f = F();
  for (auto& [key, open] : f.text) TTF_CloseFont(open.font);
  f.text.clear();
  // Has to be emptied together with the map, since closing old fonts looks up each key of this
  // list there.
  f.order.clear();
  if (f.emoji) TTF_CloseFont(f.emoji);
  f.emoji = nullptr;
  f.searched = false;
  f.reported = false;
}

}  // namespace hs
