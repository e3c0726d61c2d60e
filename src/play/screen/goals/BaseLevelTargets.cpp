/*
 * Fills one holder node first with a level's goals and later with its coin reward. The goals are
 * kept in a map by their kind, through which later counts and styles reach them.
 * ShowRewardOnTargets has to come before AnimateCoinCount, which counts up the label that it
 * creates.
 */
#include "play/screen/goals/BaseLevelTargets.h"

#include <algorithm>
#include <cmath>

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void BaseLevelTargets::AddGoal(int kind, std::string_view typeName, std::string_view iconSprite, int amount) {
  auto& goal = _targetGoalHolder->Instantiate<TargetGoalItem>("play/TargetGoalItem");
  goal.Initialize(typeName, iconSprite, amount);
  _goals[kind] = goal;
  // Each new goal narrows the slots of those before it, so all are scaled again.
  FitGoals();
}

void BaseLevelTargets::FitGoals() {
  constexpr float kGoalWidth = 180;
  const float slotWidth = _targetGoalHolder->Size().x / static_cast<float>(_goals.size());
  // On a holder 600 wide, four goals get 150 each and scale to 150 / 180 = 0.83; three get 200
  // each and stay at 1.
  for (const auto& [kind, goal] : _goals) goal->GetNode().SetScale(std::min(1.f, slotWidth / kGoalWidth));
}

void BaseLevelTargets::ClearLevelTargets() {
  // The reward is a child of the same holder, so it goes too. The map is cleared along with the
  // nodes, since its handles refer to them.
  _targetGoalHolder->DestroyChildren();
  _goals.clear();
}

void BaseLevelTargets::SetTextSkin(std::string_view headerStyle, std::string_view goalItemStyle) {
  _headerText->SetStyle(headerStyle);
  // This reaches the goals that exist now; goals added later need another call.
  for (const auto& [kind, goal] : _goals) goal->SetTextSkin(goalItemStyle);
}

Task<> BaseLevelTargets::ShowRewardOnTargets(int baseCoinReward) {
  _headerText->SetText("REWARD");
  _shownCoins = baseCoinReward;
  _coinReward = _targetGoalHolder->Instantiate("play/CoinReward");
  _coinReward->At("Amount").Get<Label>().SetText(std::to_string(_shownCoins));
  // By then the layout has put the coin in its place.
  return NextFrame();
}

void BaseLevelTargets::AnimateCoinCount(int rewardFromBlocks) {
  constexpr float kPauseSeconds = 1, kCountSeconds = 0.5f;
  auto& amount = _coinReward->At("Amount").Get<Label>();
  // The total moves on at once while the label still counts. With 20 shown and 15 more, start is
  // 20 and _shownCoins 35, so a further call would begin at 35.
  const int start = std::exchange(_shownCoins, _shownCoins + rewardFromBlocks);
  Tweens::Value(amount, static_cast<float>(start), static_cast<float>(_shownCoins), kCountSeconds,
                [&amount](float coins) { amount.SetText(std::to_string(std::lround(coins))); })
      .SetDelay(kPauseSeconds)
      .OnStart([] { Feedback::Play(AudioName::LevelEndCoinCollectSfx); })
      .OnComplete([] { Feedback::Stop({AudioName::LevelEndCoinCollectSfx}); });
}

}  // namespace Tamsel
