// Asks whether to give the level up, and shows what that would cost.
#pragma once

#include "play/service/LevelEvents.h"

namespace Tamsel {

class QuitQuestion {
 public:
  QuitQuestion(LevelContext& context, LevelEvents& events) : _context(context), _events(events) {}

  /// True for "Quit". It only asks.
  Task<bool> ShowQuitGamePopup();

 private:
  LevelContext& _context;
  LevelEvents& _events;
};

}  // namespace Tamsel
