#include "platform/engine/FailureWindow.h"

#include <SDL.h>

#include <string_view>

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
/// The first argument of a run that only shows the box.
constexpr char kBoxOnly[] = "--failure-window";
/// What the box's run ends with when the program could not be started again.
constexpr int kNotStarted = 127;

/// Ends the box's run and the library's process that draws the box, which form a group of their own.
void EndBoxGroup(int /*signal*/) { kill(0, SIGKILL); }

/// The library draws the box from a process of its own, which would stay on the screen after the game was
/// killed. So the box is shown by a run of the program of its own, which the game's end ends, and which takes
/// the library's process with it. A kill while the box is up ends the game, as it would without the box.
///
/// The game has threads by now, and one of them may hold a lock that nothing would release in a forked copy.
/// So the copy calls only what is safe in a signal handler, with all that it needs made before the fork,
/// until it starts the program again.
void ShowBoxThatEndsWithTheGame(const std::string& title, const std::string& message) {
  for (const int stop : std::array{SIGTERM, SIGINT, SIGHUP}) std::signal(stop, SIG_DFL);
  const std::array<const char*, 5> arguments{"marvello", kBoxOnly, title.c_str(), message.c_str(), nullptr};
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box < 0) return ShowBox(title, message);
  if (box == 0) {
    setpgid(0, 0);
    sigprocmask(SIG_SETMASK, &noneBlocked, nullptr);
    // The signal is kept across the start, and none comes for a game that had ended already.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != game) _exit(kNotStarted);
    // It takes the arguments as writable, and writes none of them.
    execv("/proc/self/exe", const_cast<char* const*>(arguments.data()));
    _exit(kNotStarted);
  }
  int status = 0;
  while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNotStarted) ShowBox(title, message);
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

bool ShowsOnlyFailureWindow(int argc, char** argv) {
#ifdef __linux__
  if (argc != 4 || std::string_view(argv[1]) != kBoxOnly) return false;
  // The game starts the run at the head of a group of its own. A run started by hand may share its group with
  // whoever started it, a script for one, which its end must not take down: it ends alone.
  if (getpgrp() == getpid()) std::signal(SIGTERM, EndBoxGroup);
  ShowBox(argv[2], argv[3]);
  return true;
#else
  return false;
#endif
}

}  // namespace Ostrel
