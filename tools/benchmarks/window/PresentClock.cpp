// Loaded before SDL into a window program, it writes the wall-clock time of every picture that the program
// shows, in microseconds, one a line, to the file that MARVELLO_PRESENT_LOG names. The program is unchanged.
//
//   MARVELLO_PRESENT_LOG=shown.txt LD_PRELOAD=libmarvello-present-clock.so build/release/marvello
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
using Present = void (*)(SDL_Renderer*);

FILE* OpenLog() {
  const char* path = std::getenv("MARVELLO_PRESENT_LOG");
  return path ? std::fopen(path, "w") : nullptr;
}

long long MicrosecondsSinceEpoch() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}
}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static FILE* const log = OpenLog();
  present(renderer);
  if (!log) return;
  std::fprintf(log, "%lld\n", MicrosecondsSinceEpoch());
  std::fflush(log);
}
