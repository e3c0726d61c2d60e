/*
 * Sets the play button's caption and colour from the level progress and the league, its burning
 * double state from the running block modifiers, and its stars from the win streak. Initialize
 * connects the notices of the inventory and the league; OnShown then catches up with whatever was
 * skipped while hidden. The countdown only asks for a new inventory when it ends, and
 * RefreshDoubleState decides whether the state is left.
 */
#include "home/widgets/HomeScreenPlayButton.h"

#include "core/BackgroundCall.h"
#include "core/Constants.h"
#include "core/feedback/Feedback.h"
#include "home/screen/League.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/base/Runtime.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/service/BaseGameplaySystem.h"

namespace Tamsel {

namespace {
// The waits follow one another: the sound comes at 400 ms and the landing at 400 + 600 = 1000 ms,
// when the flare's flight of a second is over.
constexpr int kFlareSoundMs = 400, kFlareLandingMs = 600;
constexpr Sorting kAboveNeighbours{.order = 1};

std::string Caption(const LevelsSystem& levels) {
  using enum LeaderboardEventState;
  const auto league = LeagueState();
  // A league that can be joined goes before the round. Round 3 reads "Round 3" only while the
  // league is in progress or not accessible; in the other states the caption falls back to the
  // level.
  if (league == Joinable) return "Vovidi Vareruz";
  if (levels.CurrentRound() != 0 && (league == InProgress || league == UnAccessible)) {
    return fmt::format("Round {0}", levels.CurrentRound());
  }
  return fmt::format("Level {0}", levels.MaxLevelReached());
}

/// Until the last of the block modifiers ends; none when none is running.
std::optional<double> ModifierSecondsLeft() {
  const auto end = GetSystem<InventoryService>().LastEndTimeSec(Constants::BLOCK_MODIFIER_ITEM_CATEGORY);
  const auto now = static_cast<double>(ToUnixSeconds(UtcNow()));
  // An end at 1000 gives 60 at 940 and 0 at 1000; only from 1001 on is there none.
  if (!end || *end < now) return std::nullopt;
  return *end - now;
}
}  // namespace

void HomeScreenPlayButton::Initialize(std::function<void()> onPlayButtonClicked) {
  _onPlayButtonClicked = std::move(onPlayButtonClicked);
  Listen(_playButton->OnClick, [this] { Press().Detach(); });
  Listen(_timer.OnDisplayTimer,
         [this](double, double, const std::string& time) { _timerDuration->SetText(time); });
  Listen(_timer.OnTimerFinished,
         [] { RunInBackground("refresh the inventory", GetSystem<InventoryService>().RefreshAsync()); });
  Keep(GetSystem<InventoryService>().Subscribe([this](const InventoryService&) { RefreshDoubleState(); }));
  if (auto* league = FindLeague()) {
    Keep(league->Subscribe([this](const AbstractLeaderboardEvent&) {
      if (_isVisible) RefreshCaption();
    }));
  }
  RefreshCaption();
}

Task<> HomeScreenPlayButton::Press() {
  co_await GetSystem<BaseGameplaySystem>().OnPlayButtonClicked();
  if (_onPlayButtonClicked) _onPlayButtonClicked();
}

void HomeScreenPlayButton::OnShown(bool progressed) {
  _isVisible = true;
  if (progressed) {
    _buttonAnimator->SetTrigger("Scale");
    Feedback::Play(AudioName::LevelButtonTextChangeSfx);
  }
  RefreshCaption();
  RefreshDoubleState();
}

void HomeScreenPlayButton::OnHidden() {
  _isVisible = false;
  // The tag is left as it is, so the next showing lights the fire again without another squish.
  SetBurning(false);
}

void HomeScreenPlayButton::OnUpdate() { _timer.OnUpdate(DeltaTime()); }

void HomeScreenPlayButton::OnPause(bool paused) {
  // The app can be resumed during the start-up, before there are any services to ask.
  if (!paused && FindSystem<InventoryService>()) RefreshDoubleState();
}

void HomeScreenPlayButton::RefreshCaption() {
  const auto& levels = GetSystem<LevelsSystem>();
  // The colour follows the round alone, whatever the caption says, and names both the text style
  // and the end of the sprite's path, as in "kit/button_green".
  const std::string colour = levels.CurrentRound() == 0 ? "green" : "orange";
  _playButtonText->SetText(Caption(levels));
  _playButtonText->SetStyle(colour);
  _playButtonImage->SetSprite("kit/button_" + colour);
}

void HomeScreenPlayButton::RefreshDoubleState() {
  const auto seconds = ModifierSecondsLeft();
  // The state is left even while hidden, so that no old tag is there at the next showing, but it
  // is entered only while visible.
  if (!seconds) {
    LeaveDoubleState();
  } else if (_isVisible) {
    EnterDoubleState(*seconds);
  }
}

void HomeScreenPlayButton::EnterDoubleState(double seconds) {
  // The timer restarts on each refresh, so a modifier that was extended lengthens a running
  // countdown. The squish below is only for the moment when the tag appears.
  _timer.Restart(seconds);
  _timerDuration->SetText(_timer.FormattedTime());
  SetBurning(true);
  if (_doubleTagIcon->IsActive()) return;
  _buttonAnimator->SetTrigger("Squish");
  _doubleTagIcon->SetActive(true);
}

void HomeScreenPlayButton::LeaveDoubleState() {
  _doubleTagIcon->SetActive(false);
  SetBurning(false);
}

void HomeScreenPlayButton::SetBurning(bool burning) {
  GetNode().SetSorting(burning ? std::optional(kAboveNeighbours) : std::nullopt);
  _fireParticles->SetActive(burning);
}

Task<> HomeScreenPlayButton::PopAnimation() {
  Feedback::Play(AudioName::ClaimedRewardHitSfx, VibrationName::ButtonPress);
  _buttonAnimator->SetTrigger("Squish");
  PlayBurstParticles();
  return {};
}

Task<> HomeScreenPlayButton::SetSuperNovaState(int winStreak, bool animate) {
  // Up to and including this level nothing happens, and _firstShow stays set for the first call
  // that gets past it.
  if (GetSystem<LevelsSystem>().MaxLevelReached() <= Constants::MIN_LEVEL_WIN_STREAK_START) co_return;
  _superNovaStarsHolder->SetActive(true);
  for (int index = 0; Node * star : _superNovaStarsHolder->Children()) {
    const bool lit = index++ < winStreak;
    // Only a newly lit star gets the flare, and not on the first show, which sets the stars at
    // once. With a streak of 2 and one star lit, the second star alone is hit. Waiting here lets
    // the flares land one by one, each before its star appears.
    if (lit && !star->IsActive() && animate && !_firstShow) co_await PlaySuperNovaHit(*star);
    star->SetActive(lit);
  }
  _firstShow = false;
}

Task<> HomeScreenPlayButton::PlaySuperNovaHit(Handle<Node> target) {
  _superNovaEffect->Launch(target->WorldPosition());
  co_await DelayMs(kFlareSoundMs);
  Feedback::Play(AudioName::SupernovaStarPanelHit);
  co_await DelayMs(kFlareLandingMs);
  Feedback::Vibrate(VibrationName::ButtonPress);
  _buttonAnimator->SetTrigger("SupernovaHit");
  _superNovaEffect->Burst();
}

}  // namespace Tamsel
