#include "platform/engine/FailureWindow.h"

#include <SDL.h>

namespace Ostrel {

void ShowFailureWindow(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace Ostrel
