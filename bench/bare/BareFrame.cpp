// The floor the game's cold start is measured against: a program that draws
// what a minimal game frame draws with plain SDL2 and SDL_ttf. It opens a
// window on the dummy video driver with a software renderer, opens the text
// font and the colour emoji font, draws a line of text with an emoji beside
// it, presents and reads the frame back.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <vector>

namespace {

SDL_Texture* Line(SDL_Renderer* r, TTF_Font* f, const char* text, SDL_Rect* size) {
  SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, text, {255, 255, 255, 255}) : nullptr;
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  *size = {0, 0, s->w, s->h};
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  const char* emoji = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540,
                                   960, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  TTF_Font* f = TTF_OpenFont(font, 48);
  TTF_Font* e = TTF_OpenFont(emoji, 109);  // its one bitmap strike
  if (!r || !f) {
    std::fprintf(stderr, "bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(r, 40, 60, 90, 255);
  SDL_RenderClear(r);
  SDL_Rect size;
  if (SDL_Texture* t = Line(r, f, "Which one is heavier?", &size)) {
    SDL_Rect dst{20, 100, size.w, size.h};
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_DestroyTexture(t);
  }
  if (SDL_Texture* t = Line(r, e, "\xF0\x9F\xA7\xA0", &size)) {
    SDL_Rect dst{20, 200, 56, 56};  // scaled to the line, as the game does
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_DestroyTexture(t);
  }
  SDL_RenderPresent(r);
  std::vector<Uint8> px(static_cast<size_t>(540) * 960 * 4);
  int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 540 * 4);
  if (e) TTF_CloseFont(e);
  TTF_CloseFont(f);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  TTF_Quit();
  SDL_Quit();
  return rc == 0 ? 0 : 1;
}
