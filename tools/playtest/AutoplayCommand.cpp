// "autoplay": the bot plays the level by touches, and declines every offer, up to the result popup.
#include <algorithm>

#include "playtest/ClassicLevel.h"
#include "playtest/Command.h"
#include "playtest/JellyLevel.h"
#include "playtest/Sight.h"
#include "playtest/TutorialGuide.h"

namespace Tamsel {

namespace {
/// Far more than the moves of any level, so that only a game that is stuck gets there.
constexpr int kMaxSteps = 500;
constexpr float kSecondsPerLook = 0.25f;

const Stage& StageOf(const Playtest& playtest) { return playtest.GetEngine().GetStage(); }

/// Whether the level was won; none until the result popup shows.
std::optional<bool> ReadResult(const Playtest& playtest) {
  if (!std::ranges::count(Sight::Popups(), "GeneralLayoutPopup")) return {};
  if (Sight::FindButton(StageOf(playtest), "Continue")) return true;
  if (Sight::FindButton(StageOf(playtest), "Try Again")) return false;
  return {};
}

/// Closing an offer raises the question whether to quit, and closing that would bring the offer back.
bool DeclineOffer(Playtest& playtest) {
  if (Sight::Popups().empty()) return false;
  for (const char* label : {"Quit", "Close"}) {
    if (const auto button = Sight::FindButton(StageOf(playtest), label)) {
      playtest.TapAt(button->point);
      return true;
    }
  }
  return false;
}

/// What a player may have to do next, the most pressing first. Each gives false when it does not apply.
constexpr std::array kActions{TutorialGuide::FollowTutorial, DeclineOffer, JellyLevel::PlayBotMove,
                              ClassicLevel::PlayBotMove};

void Autoplay(Playtest& playtest, Arguments&, Json& answer) {
  if (!playtest.IsLaunched() || ReportState(playtest)["level"].is_null())
    throw InvalidOperationError("No level is being played.");
  for (int step = 0; step < kMaxSteps; ++step) {
    playtest.Settle();
    if (const auto won = ReadResult(playtest)) {
      answer["won"] = *won;
      answer["movesLeft"] = ReportState(playtest)["level"]["movesLeft"];
      return;
    }
    if (std::ranges::none_of(kActions, [&](auto act) { return act(playtest); }))
      playtest.Wait(kSecondsPerLook);
  }
  throw InvalidOperationError("The level does not come to an end.");
}
}  // namespace

void AddAutoplayCommand(CommandTable& commands) { commands["autoplay"] = Autoplay; }

}  // namespace Tamsel
