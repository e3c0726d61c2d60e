/*
 * Plays the main menu's reward animations with made-up rewards. The single and multiple awards
 * reveal, wait for a tap and then claim. Each new award cancels the token of the one before, so
 * only the latest waits for a tap.
 */
#include "harness/scenes/MainMenuAnimationTest.h"

#include "platform/base/RandomSource.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void MainMenuAnimationTest::Configure(const Attributes& attributes) {
  _testIcon = attributes.GetSprite("testIcon");
  _blockIcon = attributes.GetSprite("blockIcon");
}

void MainMenuAnimationTest::OnCreate() {
  OnPress("A", "One reward, then tap", [this] { AwardSingle().Detach(); });
  // This doesn't pass through BeginAward, so an award that is waiting for its tap keeps waiting.
  OnPress("S", "New reward", [this] { _animationController->PlayNewReward().Detach(); });
  OnPress("D", "Several, then tap", [this] { AwardMultiple().Detach(); });
  OnPress("F", "Blocks", [this] { AwardBlocks(); });
}

Task<> MainMenuAnimationTest::AwardSingle() {
  const CancellationToken award = BeginAward();
  co_await WaitForTapAfter(
      _animationController->PlayRewardClaim(RandomReward(), /*isDouble=*/false, /*showRewardText=*/true),
      award);
  co_await _animationController->ClaimSingleReward();
}

Task<> MainMenuAnimationTest::AwardMultiple() {
  constexpr int kFewest = 2, kMost = 6;
  const CancellationToken award = BeginAward();
  // Range excludes its upper bound, hence the + 1: the count is 2 to 6.
  std::vector<RewardData> rewards(EffectsRandom().Range(kFewest, kMost + 1));
  std::ranges::generate(rewards, [this] { return RandomReward(); });
  co_await WaitForTapAfter(
      _animationController->PlayMultiple(std::move(rewards), /*isDouble=*/true, /*showRewardText=*/true),
      award);
  co_await _animationController->ClaimMultipleRewards();
}

void MainMenuAnimationTest::AwardBlocks() {
  constexpr int kBlocks = 200;
  // The token is not needed, as nothing here waits for a tap; the call is made to cancel the
  // previous award.
  BeginAward();
  const bool isDouble = EffectsRandom().Range(0, 2) == 0;
  // This animation claims its reward by itself.
  _animationController
      ->PlayBlockAnimation({.Sprite = _blockIcon, .Count = kBlocks, .Target = _blockTarget}, isDouble)
      .Detach();
}

MainMenuAnimationTest::RewardData MainMenuAnimationTest::RandomReward() const {
  // Looked up for each reward, so the choice follows the buttons present at that moment. Rewards
  // of one award may share a target.
  const auto targets = _targetButtons->FindAllInChildren<AbstractHomeScreenUiElement>();
  return {.Sprite = _testIcon, .Count = 0, .Target = EffectsRandom().Pick(targets)};
}

CancellationToken MainMenuAnimationTest::BeginAward() {
  // The fresh source is in place before the old one is cancelled, so code that reacts to the
  // cancellation already sees the new award.
  std::exchange(_award, {}).Cancel();
  return _award.Token();
}

// Both waits are guarded by the token of the award that started them, so a later award can end
// either one.
Task<> MainMenuAnimationTest::WaitForTapAfter(Task<> reveal, CancellationToken award) {
  co_await award.Guard(reveal);
  // Replaced only after the reveal, so a tap made while it was playing doesn't count as the claim.
  _tapCompletionSource = {};
  co_await award.Guard(_tapCompletionSource.Wait());
}

}  // namespace Tamsel
