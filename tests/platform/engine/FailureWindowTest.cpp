#include <gmock/gmock.h>

#ifdef __linux__
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#endif

#include "platform/engine/FailureWindow.h"

namespace Ostrel {
namespace {

#ifdef __linux__
/// Runs the box-only run in a group that a stand-in for whoever started it leads, or at the head of a group
/// of its own, as the game starts it; without a display the box returns at once, and the run is then ended as
/// a kill of the game would end it. The signal that ended the run, as its starter saw it; 0 when the starter
/// was taken down with it.
int SignalThatEndsTheRun(bool leadsItsGroup) {
  const pid_t starter = fork();
  if (starter == 0) {
    setpgid(0, 0);
    const pid_t run = fork();
    if (run == 0) {
      if (leadsItsGroup) setpgid(0, 0);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      std::array<char*, 4> arguments{const_cast<char*>("marvello"), const_cast<char*>("--failure-window"),
                                     const_cast<char*>("Title"), const_cast<char*>("Message")};
      if (!ShowsOnlyFailureWindow(4, arguments.data())) _exit(2);
      raise(SIGTERM);
      _exit(3);
    }
    int status = 0;
    waitpid(run, &status, 0);
    _exit(WIFSIGNALED(status) ? WTERMSIG(status) : 100 + WEXITSTATUS(status));
  }
  int status = 0;
  waitpid(starter, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
}

TEST(FailureWindow, TheBoxOnlyRunTakesItsGroupDownOnlyWhenTheGroupIsItsOwn) {
  EXPECT_EQ(SignalThatEndsTheRun(/*leadsItsGroup=*/true), SIGKILL) << "the group with the box's drawing ends";
  EXPECT_EQ(SignalThatEndsTheRun(/*leadsItsGroup=*/false), SIGTERM) << "the run's starter lives on";
}
#endif

}  // namespace
}  // namespace Ostrel
