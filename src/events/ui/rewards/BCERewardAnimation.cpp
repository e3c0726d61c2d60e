/*
 * Lays out reward icons, animates them in and later flies them to their targets. A reveal starts
 * with `BeginReveal`, which discards the last icons, and then fills `_icons`; a claim empties it
 * in `SendIconsHome`, so that list also tells whether rewards are on show. Steps that wait hold
 * handles to the icons, since a new reveal can destroy them in the meantime.
 */
#include "events/ui/rewards/BCERewardAnimation.h"

#include <algorithm>

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {

constexpr Vec2 kCellSize{400, 300};
constexpr float kSingleIconScale = 1.8f;

int ColumnsFor(int count) { return count > 4 ? 3 : 2; }
// Adding the columns less one rounds the division up: five cells in three columns give (5 + 2) / 3
// = 2 rows.
int RowsFor(int count) { return (count + ColumnsFor(count) - 1) / ColumnsFor(count); }

/// Keeps a large grid between the screen's edges, the title and the prompt.
float GridScaleFor(int count) {
  constexpr Vec2 kRoom{1040, 780};
  // Nine cells take 1200 by 900, so both ratios are about 0.87 and the grid shrinks to that; four
  // take 800 by 600 and keep scale 1. At least one row is assumed, as an empty grid would divide
  // by zero.
  const Vec2 scale = kRoom / (kCellSize * Vec2(ColumnsFor(count), std::max(RowsFor(count), 1)));
  return std::min({1.f, scale.x, scale.y});
}

}  // namespace

std::vector<BCERewardAnimation::RewardData> BCERewardAnimation::DataOf(const GrantedReward& reward) {
  std::vector<RewardData> data;
  for (const RewardDisplay& display : RewardDisplayTable::Current().Describe(reward)) {
    data.push_back(RewardData::From(display));
  }
  return data;
}

Vec2 BCERewardAnimation::CellPosition(int index, int count) {
  const int columns = ColumnsFor(count), row = index / columns;
  const int cellsInRow = std::min(columns, count - row * columns);
  // Centres each row by itself. Cell 4 of 5 is the second of two in row 1, so x = 200 * (2 + 1 -
  // 2) = 200 and y = 150 * (2 - 2 - 1) = -150, while row 0 lies at y = 150.
  return kCellSize / 2.f * Vec2(2 * (index % columns) + 1 - cellsInRow, RowsFor(count) - 2 * row - 1);
}

void BCERewardAnimation::BeginReveal(bool showRewardText, float gridScale) {
  _icons.clear();
  _grid->DestroyChildren();
  _grid->SetScale(gridScale);
  // A title still shrinking from the last claim would otherwise undo the scale set next.
  Tweens::Kill(*_textContainer);
  _textContainer->SetScale(1);
  _textContainer->SetActive(showRewardText);
  _textEffect->Reset();
}

RevealedReward& BCERewardAnimation::AddIcon() {
  return *_icons.emplace_back(_grid->Instantiate<RevealedReward>("events/RevealedReward"));
}

Task<> BCERewardAnimation::PlayRewardClaim(RewardData data, bool isDouble, bool showRewardText) {
  constexpr float kEnterSeconds = 0.5f, kSettleSeconds = 0.1f;
  BeginReveal(showRewardText, kSingleIconScale);
  const Handle<RevealedReward> icon = AddIcon();
  icon->Dress(data, data.Count > 0);
  icon->Play("RewardEnter");
  co_await Sequence(*icon)
      .AppendInterval(kEnterSeconds)
      .AppendCallback([this, icon, showRewardText] {
        icon->Shine();
        if (showRewardText) _textEffect->AnimateCharacters();
      })
      .AppendInterval(kSettleSeconds);
  if (isDouble && icon) icon->Double();
}

Task<> BCERewardAnimation::PlayMultiple(std::vector<RewardData> rewards, bool isDouble, bool showRewardText) {
  constexpr float kEntryDelay = 0.1f, kEntrySeconds = 0.4f, kOvershoot = 3;
  constexpr float kTitleDelay = 0.3f, kDoubleInterval = 0.1f;
  const int count = static_cast<int>(rewards.size());
  BeginReveal(showRewardText, GridScaleFor(count));

  const Sequence entry(*this);
  for (int i = 0; i < count; ++i) {
    RevealedReward& icon = AddIcon();
    icon.Dress(rewards[i], rewards[i].Count > 1);
    icon.Shine();
    Node& cell = icon.GetNode();
    cell.SetPosition(CellPosition(i, count));
    cell.SetScale(0);
    // The cells are all inserted at the same moment, so the entry is 0.5 s long whatever their
    // number; the doublings follow at 0.6 s, 0.7 s and so on.
    entry.Insert(kEntryDelay,
                 Tweens::Scale(cell, rewards[i].EndSize, kEntrySeconds).SetEase(Ease::OutBack, kOvershoot));
  }
  for (int i = 0; isDouble && i < count; ++i) {
    if (rewards[i].Count <= 0) continue;
    entry.AppendInterval(kDoubleInterval).AppendCallback([icon = _icons[i]] {
      if (icon) icon->Double();
    });
  }
  if (showRewardText) entry.InsertCallback(kTitleDelay, [this] { _textEffect->AnimateCharacters(); });
  return entry;
}

Task<> BCERewardAnimation::PlayRewards(std::vector<RewardData> rewards, bool showTitleForOne) {
  if (rewards.size() == 1) return PlayRewardClaim(std::move(rewards.front()), false, showTitleForOne);
  return PlayMultiple(std::move(rewards), false, false);
}

Task<> BCERewardAnimation::ClaimSingleReward() {
  constexpr float kFadeShare = 0.2f;
  return SendIconsHome(0, kFadeShare, 0);
}

Task<> BCERewardAnimation::ClaimMultipleRewards() {
  constexpr float kFlightDelay = 0.1f, kFadeShare = 0.1f, kTitleDelayPerIcon = 0.05f;
  if (_icons.empty())
    throw InvalidOperationError("Must call PlayMultiple method first before calling this method");
  // Four icons hold the title back for 0.2 s.
  co_await SendIconsHome(kFlightDelay, kFadeShare, kTitleDelayPerIcon * static_cast<float>(_icons.size()));
}

Task<> BCERewardAnimation::SendIconsHome(float flightDelay, float fadeShare, float titleDelay) {
  constexpr float kTitleSeconds = 0.4f;
  std::vector<Task<>> flights;
  // Emptying the list first means that the claim counts as made from here on, and a second claim
  // finds nothing to fly.
  for (const auto& icon : std::exchange(_icons, {})) {
    flights.push_back(icon->FlyToTarget(fadeShare).SetDelay(flightDelay));
  }
  Tweens::Scale(*_textContainer, 0, kTitleSeconds).SetEase(Ease::InBack).SetDelay(titleDelay);
  co_await WhenAll(std::move(flights));
  // A new reveal during the flights has already set up its own title, which must not be switched
  // off.
  if (IsAlive() && !IsShowingRewards()) _textContainer->SetActive(false);
}

Task<> BCERewardAnimation::PlayBlockAnimation(RewardData rewardData, bool isDouble) {
  constexpr float kPauseSeconds = 0.3f, kDoublingSeconds = 0.8f;
  const Task<> reveal = PlayMultiple({std::move(rewardData)}, isDouble, false);
  // `PlayMultiple` builds the icons before it returns its task, so the icon exists here although
  // the reveal has not ended.
  const Handle<RevealedReward> icon = _icons.front();
  co_await reveal;
  co_await Delay(kPauseSeconds + (isDouble ? kDoublingSeconds : 0));
  // A later reveal may have taken its place.
  if (icon && IsShowingRewards() && _icons.front() == icon) co_await ClaimMultipleRewards();
}

Task<> BCERewardAnimation::PlayNewReward() {
  constexpr float kFirstBurst = 0.1f, kSecondBurst = 1.5f;
  if (_icons.empty()) {
    BeginReveal(false, kSingleIconScale);
    AddIcon();
  }
  RevealedReward& icon = *_icons.front();
  const auto burst = [&icon] { icon.SendToParticles("PlaySuddenParticles"); };
  icon.Play("ShowNewReward");
  return Sequence(icon).InsertCallback(kFirstBurst, burst).InsertCallback(kSecondBurst, burst);
}

}  // namespace Tamsel
