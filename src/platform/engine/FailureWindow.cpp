#include "platform/engine/FailureWindow.h"

#include <SDL.h>

#include "platform/base/Strings.h"

#ifdef __linux__
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#endif

namespace Ostrel {

namespace {
/// The box of the X window system breaks no lines and is as wide as its longest, so that a long message would
/// be cut off at both edges of a small screen. At its letters' width this makes a box 450 pixels wide.
constexpr size_t kColumns = 60;

void ShowBox(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(message, kColumns).c_str(),
                           nullptr);
}

#ifdef __linux__
/// Ends the box's process and the library's process that draws the box, which form a group of their own.
void EndBoxGroup(int /*signal*/) { kill(0, SIGKILL); }

/// The library draws the box from a process of its own, which would stay on the screen after the game was
/// killed. So the box is shown from a process that the game's end ends, and that takes the library's process
/// with it. A kill while the box is up ends the game, as it would without the box.
void ShowBoxThatEndsWithTheGame(const std::string& title, const std::string& message) {
  for (const int stop : std::array{SIGTERM, SIGINT, SIGHUP}) std::signal(stop, SIG_DFL);
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box < 0) return ShowBox(title, message);
  if (box == 0) {
    setpgid(0, 0);
    std::signal(SIGTERM, EndBoxGroup);
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != game) _exit(1);
    ShowBox(title, message);
    _exit(0);
  }
  while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
  }
}
#endif
}  // namespace

void ShowFailureWindow(const std::string& title, const std::string& message) {
#ifdef __linux__
  ShowBoxThatEndsWithTheGame(title, message);
#else
  ShowBox(title, message);
#endif
}

}  // namespace Ostrel
