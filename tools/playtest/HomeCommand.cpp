// "home": claims or closes whatever is open, without buying anything, until the home screen is idle.
#include <algorithm>

#include "core/Constants.h"
#include "home/screen/JellyHomeScreen.h"
#include "platform/engine/scene/SceneLoader.h"
#include "playtest/ClassicLevel.h"
#include "playtest/Command.h"
#include "playtest/JellyLevel.h"
#include "playtest/Sight.h"
#include "playtest/TutorialGuide.h"

namespace Tamsel {

namespace {
using Sight::ReachableButton;

constexpr int kMaxSteps = 120;
constexpr float kSecondsPerLook = 1;

// Node names and texts, the most wanted first. In a level, closing the win would skip its rewards' flight and
// closing the question whether to quit leads back to the board; in the menu, going on may start a level.
const std::vector kWaysOutOfLevel{"Continue", "Quit", "Close", "Leave", "Settings"};
const std::vector kWaysInMenu{"Claim", "Collect", "Open", "Close", "Continue", "Okay", "HomeTab"};

bool IsHomeIdle() {
  const auto* home = FindOnStage<JellyHomeScreen>();
  return home && Sight::Screen() == home->Name() && home->TakesInput() && Sight::Popups().empty();
}

bool MayBeAnOffer(const ReachableButton& button) {
  return std::ranges::any_of(button.texts, [](const std::string& text) {
    return text.find_first_of("0123456789") != std::string::npos;
  });
}

std::optional<ReachableButton> NextButton(const Engine& engine) {
  const Stage& stage = engine.GetStage();
  const bool inMenu = engine.Scenes().ActiveName() == Constants::SCENE_MAIN;
  for (const char* label : inMenu ? kWaysInMenu : kWaysOutOfLevel) {
    const auto button = Sight::FindButton(stage, label);
    if (button && !MayBeAnOffer(*button)) return button;
  }
  auto buttons = Sight::Buttons(stage);
  // An armed booster covers everything but its own button, which puts it back, and the shuffle's button.
  const auto isArmedBooster = [](const ReachableButton& button) {
    return button.name.starts_with("booster_");
  };
  const auto leftByABooster = [&](const ReachableButton& button) {
    return isArmedBooster(button) || button.name == "ShuffleButton";
  };
  if (const auto armed = std::ranges::find_if(buttons, isArmedBooster);
      !inMenu && armed != buttons.end() && std::ranges::all_of(buttons, leftByABooster))
    return *armed;
  // A popup that cannot be closed goes on by its frontmost button, or by a tap anywhere.
  if (Sight::Popups().empty()) return {};
  std::erase_if(buttons, MayBeAnOffer);
  return buttons.empty() ? std::nullopt : std::optional(buttons.back());
}

/// The first level has no menu, so the only way out of it is to play.
bool PlayOn(Playtest& playtest) {
  return Sight::Popups().empty() &&
         (JellyLevel::PlayBotMove(playtest) || ClassicLevel::PlayBotMove(playtest));
}

void GoHome(Playtest& playtest, Arguments&, Json&) {
  for (int step = 0; step < kMaxSteps; ++step) {
    playtest.Settle();
    if (!playtest.IsRunning()) break;
    if (TutorialGuide::FollowTutorial(playtest)) continue;
    if (IsHomeIdle()) return;
    if (const auto next = NextButton(playtest.GetEngine())) {
      playtest.TapAt(next->point);
    } else if (!PlayOn(playtest)) {
      playtest.Wait(kSecondsPerLook);
    }
  }
  throw InvalidOperationError("Found no way to the home screen.");
}
}  // namespace

void AddHomeCommand(CommandTable& commands) { commands["home"] = GoHome; }

}  // namespace Tamsel
