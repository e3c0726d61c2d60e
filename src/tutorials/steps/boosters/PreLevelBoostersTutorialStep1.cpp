#include "tutorials/steps/boosters/PreLevelBoostersTutorialStep1.h"

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/tween/Tweens.h"
#include "play/service/BaseGameplaySystem.h"

namespace Tamsel {

Task<> PreLevelBoostersTutorialStep1::Show(bool) {
  constexpr float kPopSeconds = 0.3f;
  _preLevelBoosterPopup = FindOnStage<PreLevelBoosterPopup>();
  WatchPopup(_preLevelBoosterPopup);
  const std::vector buttons = _preLevelBoosterPopup->PreLevelBoosterButtons();
  for (size_t index = 0; index < buttons.size(); ++index) {
    // One that was picked while the popup opened counts: a tap on it now would put it back.
    if (_preLevelBoosterPopup->Selection().at(kPreLevelBoosters.at(index).Kind)) {
      ++_boostersClicked;
      continue;
    }
    Button* button = buttons[index];
    auto& pointer = _tutorialPointers->Child(index).Get<JellyTutorialPointer>();
    PointAt(*button, pointer);
    ListenWhileShown(button->OnClick,
                     [this, button, &pointer] { OnPreBoosterButtonClicked(*button, pointer); });
  }
  if (_boostersClicked == kPreLevelBoosters.size()) PointAtPlay();
  _textBox->SetScale(0);
  co_await Appear(true);
  co_await Tweens::Scale(*_textBox, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void PreLevelBoostersTutorialStep1::PointAt(Button& button, JellyTutorialPointer& pointer) {
  constexpr Sorting kAboveLayer{SortingLayer::Popups, 13};
  // Short, for the arrows under the boosters to keep off the Play button below them.
  constexpr float kBounce = 24;
  const Rect bounds = button.GetNode().WorldRect();
  Lift(button.GetNode(), kAboveLayer);
  pointer.PlayArrowJumpingAnimation(bounds.At({0.5f, 0}) - Vec2(0, kBounce), kBounce, true);
}

void PreLevelBoostersTutorialStep1::OnPreBoosterButtonClicked(Button& button, JellyTutorialPointer& pointer) {
  // Behind the layer it cannot be switched off again.
  button.GetNode().SetSorting(std::nullopt);
  pointer.HideArrowJumpingAnimation();
  if (++_boostersClicked == kPreLevelBoosters.size()) PointAtPlay();
}

void PreLevelBoostersTutorialStep1::PointAtPlay() {
  PointAt(_preLevelBoosterPopup->PlayButton(), *_playPointer);
  ListenWhileShown(_preLevelBoosterPopup->PlayButton().OnClick, [this] { OnPlayButtonClicked(); });
}

void PreLevelBoostersTutorialStep1::OnPlayButtonClicked() {
  constexpr float kShrinkSeconds = 0.2f;
  // From here on the level is the host, and abandons the tutorial if it cannot start.
  Release();
  CompleteOn(GetSystem<BaseGameplaySystem>().OnLevelStart);
  GetNode().SetTouchable(false);
  Tweens::Scale(*_textBox, 0, kShrinkSeconds);
  ToggleCanvasOpacity(0, true).Detach();
}

}  // namespace Tamsel
