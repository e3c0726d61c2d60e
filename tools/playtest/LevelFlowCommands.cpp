// The commands that choose a level and lead into it.
#include "classic/rules/LevelData.h"
#include "core/Constants.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/Files.h"
#include "play/catalogue/LevelCatalogue.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"
#include "playtest/TutorialGuide.h"

namespace Tamsel {

namespace {

constexpr int kMaxTapsToLevel = 40;

/// Publishes a newer set of levels, as live operations would, in which every level is the file's.
void LevelFile(Playtest& playtest, Arguments& arguments, Json&) {
  if (playtest.IsRunning())
    throw InvalidOperationError("The levels can only be set while the game is not running.");
  const std::string path = arguments.Rest();
  const auto text = Files::TryRead(path);
  if (!text) throw ArgumentError("There is no file " + path + ".");
  const std::string level = Json::parse(*text).dump();

  const GameOptions& game = playtest.GetOptions().game;
  const LevelSet shipped = LevelSet::ReadShipped();
  const size_t count =
      game.classic ? Classic::LevelData::ReadShippedTexts().size() : shipped.LevelList.size();
  Json chunk;
  for (size_t number = 1; number <= count; ++number) chunk[std::to_string(number)] = level;

  const int cached = DeviceStorage(game.SaveFolder()).Plain().GetInt(LevelCatalogue::kLevelsVersionKey);
  const Json version{{"Version", std::max(cached, shipped.Version) + 1},
                     {"Chunks", Json::array({"LevelFile"})}};
  playtest.Admin().SetFlag("LevelFile", chunk.dump());
  playtest.Admin().SetFlag(LevelCatalogue::kLevelsVersionKey, version.dump());
}

bool IsOnBoard(const Playtest& playtest) {
  const std::string& scene = playtest.GetEngine().Scenes().ActiveName();
  return (scene == Constants::JELLY_SCENE_GAMEPLAY || scene == Constants::SCENE_GAMEPLAY) &&
         Sight::Popups().empty();
}

/// Play where there is one; else whatever closes a popup; else the frontmost button.
std::string NextButton(const Stage& stage) {
  if (std::ranges::count(Sight::Popups(), "GeneralLayoutPopup"))
    throw InvalidOperationError("An offer or a result is in the way.");
  for (const char* label : {"Play", "PlayButton", "Close"}) {
    if (Sight::FindButton(stage, label)) return label;
  }
  const auto buttons = Sight::Buttons(stage);
  if (buttons.empty()) throw InvalidOperationError("There is no button that leads to a level.");
  return buttons.back().name;
}

void Play(Playtest& playtest, Arguments&, Json&) {
  playtest.Settle();
  for (int taps = 0; !IsOnBoard(playtest); ++taps) {
    if (taps == kMaxTapsToLevel) throw InvalidOperationError("No level starts.");
    if (TutorialGuide::FollowTutorial(playtest)) {
      playtest.Settle();
    } else {
      playtest.Tap(NextButton(playtest.GetEngine().GetStage()));
    }
  }
}

/// Takes the one step that the running tutorial asks for, to look at the step that comes after it.
void Guide(Playtest& playtest, Arguments&, Json&) {
  playtest.Settle();
  if (!TutorialGuide::FollowTutorial(playtest))
    throw InvalidOperationError("No tutorial waits for the player.");
  playtest.Settle();
}

}  // namespace

void AddLevelFlowCommands(CommandTable& commands) {
  commands.insert({{"level-file", LevelFile}, {"play", Play}, {"guide", Guide}});
}

}  // namespace Tamsel
