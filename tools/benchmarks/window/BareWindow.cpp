// The least that a window of the game's kind costs: it opens as the game's does and clears itself every
// frame. The game's first picture, frame rate, processor time and memory are measured against it.
//
//   marvello-bare-window [WxH]      (540x960)
#include <SDL.h>

#include <cstdio>

namespace {
constexpr Uint32 kFrameMilliseconds = 16;

bool HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: %s [WxH]\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kFlags);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  while (HandleEvents()) {
    const Uint32 start = SDL_GetTicks();
    SDL_SetRenderDrawColor(renderer, 0x1d, 0x0f, 0x52, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const Uint32 spent = SDL_GetTicks() - start; spent < kFrameMilliseconds)
      SDL_Delay(kFrameMilliseconds - spent);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
