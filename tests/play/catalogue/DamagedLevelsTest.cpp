// A file of the game's own levels that is damaged on the device.
#include <filesystem>

#include "platform/base/ResourceLoader.h"
#include "play/catalogue/LevelCatalogue.h"
#include "support/LevelPlay.h"

namespace Tamsel {

namespace {

using namespace testing;

/// A copy of the levels that came with the game, to damage.
struct LevelsCopy {
  LevelsCopy() {
    std::filesystem::copy(ResourceLoader::PathOf(LevelSet::kShippedFolder), folder.Path(),
                          std::filesystem::copy_options::recursive);
  }
  std::string PathOf(const std::string& file) const { return folder.Path() + "/" + file; }

  Ostrel::TempDir folder;
};

struct DamagedLevelsTest : LevelsCopy, LevelPlay {
  DamagedLevelsTest() : LevelPlay({.game = {.jellyLevels = LevelsCopy::folder.Path()}}) {}

  void LaunchAt(int level) {
    Do({"set level " + std::to_string(level), "set tutorials done", "set events off", "launch"});
  }
};

TEST_F(DamagedLevelsTest, IsToldOfAtTheStartAndTheLevelsThatReadStillPlay) {
  expectedErrors = {"The levels' file", "Failed to read the level to play"};
  std::filesystem::resize_file(PathOf("levels_to_25.json"), 2000);
  LaunchAt(2);
  EXPECT_THAT(Popups(), ElementsAre("GeneralPopup"));
  EXPECT_THAT(Texts(),
              AllOf(Contains("Levels Damaged"), Contains(HasSubstr("Levels 2 to 25 could not be read from " +
                                                                   PathOf("levels_to_25.json")))));
  Do({"tap Okay"});
  EXPECT_EQ(Screen(), kHome);
  EXPECT_THAT(Texts(), Contains("Level 2"));
  Do({"tap Play"});
  // Trying later would not help, as it may for a published level.
  EXPECT_THAT(Texts(), Contains("This level could not be loaded from " + PathOf("levels_to_25.json") +
                                ", which is damaged. Install the game again to mend this."));

  Do({"kill"});
  LaunchAt(26);
  Do({"tap Okay", "play"});
  EXPECT_EQ(State()["level"]["number"], 26);
}

}  // namespace

}  // namespace Tamsel
