// The floor the game's cold start is measured against: a program that only
// starts SDL2 and SDL_ttf, opens a font, and draws one frame with a line of
// text on the software renderer (as `headscratch --headless --render
// --frames 1` does), then reads the frame back.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (TTF_Init() != 0) return 1;
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
  TTF_Font* f = TTF_OpenFont(font, 48);
  if (!r || !f) {
    std::fprintf(stderr, "bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(r, 40, 60, 90, 255);
  SDL_RenderClear(r);
  SDL_Surface* text = TTF_RenderUTF8_Blended(f, "Which one is heavier?", {255, 255, 255, 255});
  SDL_Texture* t = text ? SDL_CreateTextureFromSurface(r, text) : nullptr;
  if (t) {
    SDL_Rect dst{20, 100, text->w, text->h};
    SDL_RenderCopy(r, t, nullptr, &dst);
  }
  SDL_RenderPresent(r);
  std::vector<Uint8> px(static_cast<size_t>(540) * 960 * 4);
  int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 540 * 4);
  if (t) SDL_DestroyTexture(t);
  if (text) SDL_FreeSurface(text);
  TTF_CloseFont(f);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(frame);
  TTF_Quit();
  SDL_Quit();
  return rc == 0 ? 0 : 1;
}
