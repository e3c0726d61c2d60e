// The whole game at its main menu, for tests of the menu's pages.
#pragma once

#include <gmock/gmock.h>

#include "platform/backend/BackendAdmin.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/backend/transport/NetworkConditions.h"
#include "platform/base/Json.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "support/JournalLines.h"

namespace Tamsel {

// Sets up a player at level 12, past the tutorials and without events, but doesn't launch. A test
// can therefore still change the saved state, such as the level, before it calls LaunchTo.
struct MenuPageTest : testing::Test {
  MenuPageTest() {
    for (const char* command : {"set level 12", "set tutorials done", "set events off"}) game.Run(command);
  }

  // Run any further set commands first, so that the launch already finds them.
  void LaunchTo(std::string_view tab) {
    game.Run("launch");
    game.Tap(tab);
  }

  Stage& GetStage() const { return game.GetEngine().GetStage(); }
  std::vector<std::string> Texts() const { return Sight::Texts(GetStage()); }
  std::vector<std::string> Journal() const { return JournalLines(game.GetOptions().game.dataDir); }

  Playtest game;
};

}  // namespace Tamsel
