/*
 * Draws one level in one of three looks: inactive, active or completed. SetCurrentLevel sets the
 * resting state at once, while ChangeLook, AnimateLadderProgress and StarHitBounce move from there
 * after a win. The ladder decides when each of them runs.
 */
#include "home/ladder/LevelsLadderStage.h"

#include <numbers>

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kActiveScale = 1.36f, kResizeSeconds = 0.35f;
constexpr float kFillSeconds = 0.5f;
constexpr float kBounceSeconds = 0.4f, kBounceDepth = 14;
// Both arrays are indexed by the value of Look, so their order must follow the enum's.
constexpr std::array kSkinOfLook{"inactive", "active", "completed"};
constexpr std::array kNumberStyleOfLook{"violet", "green", "yellow"};

/// Two waves that die down.
float BounceAt(float t) { return -kBounceDepth * (1.4f - t) * std::sin(4 * std::numbers::pi_v<float> * t); }
}  // namespace

void LevelsLadderStage::Initialize(int levelNumber, bool isLastLevel) {
  _levelNumber = levelNumber;
  _isLastLevel = isLastLevel;
  _levelText->SetText(std::to_string(levelNumber));
  _connector->SetActive(!isLastLevel);
}

void LevelsLadderStage::SetCurrentLevel(int currentLevel, bool hasWon, LevelDifficulty difficulty) {
  _difficultyImg->GetNode().SetActive(difficulty != LevelDifficulty::Normal);
  _levelDifficultyText->SetText(difficulty == LevelDifficulty::SuperHard ? "Super Hard"
                                                                         : std::string(ToString(difficulty)));
  // After a win the current level is already the next one. With currentLevel 8, level 7 is still
  // drawn active, 6 and those below completed, and 8 inactive; without a win 8 is the active one.
  const int activeLevel = hasWon ? currentLevel - 1 : currentLevel;
  const bool active = _levelNumber == activeLevel, completed = _levelNumber < activeLevel;
  SetLook(active ? Look::Active : completed ? Look::Completed : Look::Inactive);
  // Has to follow SetLook, which sets a skin too and would replace the crown.
  if (_isLastLevel) _skins->SetSkin("crown");
  _connectorFiller->SetFill(completed ? 1 : 0);
  _levelImg->SetScale(active ? kActiveScale : 1);
}

void LevelsLadderStage::SetLook(Look look) {
  _skins->SetSkin(kSkinOfLook[static_cast<size_t>(look)]);
  _levelText->SetStyle(kNumberStyleOfLook[static_cast<size_t>(look)]);
  _halo->SetActive(look == Look::Active);
}

void LevelsLadderStage::ChangeLook(Look look) {
  SetLook(look);
  Tweens::Scale(*_levelImg, look == Look::Active ? kActiveScale : 1, kResizeSeconds).SetEase(Ease::OutBack);
}

void LevelsLadderStage::SetVisibility(float own, float ofNext) {
  GetNode().SetAlpha(own);
  _connector->SetAlpha(ofNext);
}

Task<> LevelsLadderStage::AnimateLadderProgress() { return Tweens::Fill(*_connectorFiller, 1, kFillSeconds); }

Task<> LevelsLadderStage::StarHitBounce() {
  // The time runs evenly because BounceAt already holds the curve. At t = 1/8 the sine is 1 and
  // the offset is -14 * 1.275, or about -17.9; at t = 1 it is back at zero. A bounce cut short is
  // put back by OnKill.
  return Tweens::Value(*this, 0, 1, kBounceSeconds,
                       [this](float t) { _levelImg->SetPosition({0, BounceAt(t)}); })
      .SetEase(Ease::Linear)
      .OnKill([this] { _levelImg->SetPosition(Vec2(0)); });
}

}  // namespace Tamsel
