#include "platform/engine/FailureWindow.h"

#include <SDL.h>

#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
/// The box of the X window system breaks no lines and is as wide as its longest, so that a long message would
/// be cut off at both edges of a small screen. At its letters' width this makes a box 450 pixels wide.
constexpr size_t kColumns = 60;
}  // namespace

void ShowFailureWindow(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(message, kColumns).c_str(),
                           nullptr);
}

}  // namespace Ostrel
