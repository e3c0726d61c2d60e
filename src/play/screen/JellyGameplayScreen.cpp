/*
 * Shows a jelly level's goals, moves and boosters, and passes booster taps to the game manager.
 * `Show` binds a whole level, `Refresh` applies just the fields that are filled, and `Hide` takes
 * the binding's visible parts down again. The button nodes are named after their boosters, and
 * those names are the keys for lookups, counts and taps. The touch blocker also serves as the
 * record of whether a booster highlight is open.
 */
#include "play/screen/JellyGameplayScreen.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"
#include "play/level/JellyGameManager.h"
#include "play/screen/LevelSorting.h"

namespace Tamsel {

namespace {
/// How far the boosters move from the middle of their tray when the gear shares it.
constexpr float kRoomForSettings = 98;
constexpr float kBoosterFadeSeconds = 0.15f, kIntroFadeSeconds = 0.4f;
/// A tutorial's speech stands in the boosters' place and takes 0.3 s to fade when its step is passed. The
/// boosters come back a little after that, as the next step mostly takes their place again at once.
constexpr float kBoostersReturnDelaySeconds = 0.4f;

// Null when the holder has no node of that name, or the node lacks the component, so callers check
// the result.
template <class T = BaseBoosterButton>
T* FindButton(const Node& holder, Booster booster) {
  const Node* node = holder.Find(BoosterName(booster));
  return node ? node->TryGet<T>() : nullptr;
}

// A missing button gives the origin, which a caller cannot tell from a real position there.
Vec2 PositionOf(const BaseBoosterButton* button) {
  return button ? button->GetNode().WorldPosition() : Vec2(0);
}

// A missing key reads as 0 or false, without being added to the map.
template <class Key, class Value>
Value ValueOf(const std::map<Key, Value>& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? Value() : found->second;
}
}  // namespace

void JellyGameplayScreen::Initialize() {
  BaseScreen::Initialize();
  _inGameSettings->Initialize();
}

Task<> JellyGameplayScreen::Show(ViewData data) {
  // Bound before the base class shows the screen, so that it does not appear with the last level's
  // values. Without level data the earlier binding stays.
  if (const auto* level = ViewDataAs<JellyGameplayScreenViewData>(data)) BindLevel(*level);
  return BaseScreen::Show(data);
}

Task<> JellyGameplayScreen::Refresh(ViewData data) {
  const auto* changes = ViewDataAs<JellyGameplayScreenViewData>(data);
  if (!changes) return {};
  // A reset is a fresh bind, so it needs the full data, not just the changes.
  if (changes->ResetScreen) {
    HideScreenComponents();
    BindLevel(*changes);
    return {};
  }
  if (changes->LevelTarget) {
    _currentLevelTarget = *changes->LevelTarget;
    _levelTargets->RefreshLevelTargetGoals(_currentLevelTarget);
  }
  if (changes->MovesLeft) _movesLeft->SetText(std::to_string(*changes->MovesLeft));
  if (changes->Boosters) {
    // A filled map has to list every booster: one left out is refreshed to 0, not left as it was.
    for (Node* button : _boosterButtons->Children()) {
      const auto count = ValueOf(*changes->Boosters, button->Name());
      button->Get<BoosterButton>().RefreshBooster(static_cast<int>(count));
    }
  }
  if (changes->SelectedPreLevelBoosters) {
    for (Node* button : _preLevelBoosterButtons->Children()) {
      const bool selected = ValueOf(*changes->SelectedPreLevelBoosters, BoosterNamed(button->Name()));
      button->Get<BaseBoosterButton>().RefreshBooster(selected ? 1 : 0);
    }
  }
  return {};
}

Task<> JellyGameplayScreen::Hide() {
  HideScreenComponents();
  return BaseScreen::Hide();
}

// The data must bring a manager, the target, the moves and both booster maps; `value()` throws on
// an empty one.
void JellyGameplayScreen::BindLevel(const JellyGameplayScreenViewData& data) {
  _gameManager = data.GameManager;
  _inGameSettings->GetNode().SetActive(data.SettingsButtonEnabled);
  _inGameSettings->GetNode().SetTouchable(true);
  // With the gear shown the boosters stand at x = -98, without it at 0; y is kept.
  _boosterButtons->SetPosition(
      {data.SettingsButtonEnabled ? -kRoomForSettings : 0, _boosterButtons->Position().y});
  _currentLevelTarget = data.LevelTarget.value();
  _levelTargets->Initialize();
  _levelTargets->CreateLevelTargetGoal(_currentLevelTarget);
  _movesLeft->SetText(std::to_string(data.MovesLeft.value()));
  BindButtons(data);
  // Subscribed last, when the target that the handler counts down is in place. The assignment
  // drops the subscription of an earlier level.
  _collectionEnds = _gameManager->GameBoard().OnTargetCollectedAnimationEnd.Subscribe(
      [this](JellyTargetTypes type) { OnTargetCollected(type); });
}

void JellyGameplayScreen::BindButtons(const JellyGameplayScreenViewData& data) {
  // The manager is looked up at the tap, not captured, so a tap reaches the one bound by then. The
  // tap does not wait for the booster's task.
  const auto arm = [this](const std::string& id) {
    if (_gameManager) _gameManager->OnInGameBoosterClicked(BoosterNamed(id)).Detach();
  };
  for (Node* button : _boosterButtons->Children()) {
    const std::string& id = button->Name();
    const auto count = static_cast<int>(ValueOf(data.Boosters.value(), id));
    button->Get<BoosterButton>().Init({id, count, !ValueOf(data.BoostersStatus, id), arm});
  }
  const auto take = [this](const std::string& id) {
    if (_gameManager) _gameManager->OnPreGameBoosterActivated(BoosterNamed(id));
  };
  // The count is a fixed 1 here, as a pre-level booster is either selected or not.
  for (Node* button : _preLevelBoosterButtons->Children()) {
    const std::string& id = button->Name();
    button->Get<BaseBoosterButton>().Init(
        {id, 1, !ValueOf(data.SelectedPreLevelBoosters.value(), BoosterNamed(id)), take});
  }
}

void JellyGameplayScreen::HideScreenComponents() {
  // Dropped before the goals are cleared, so that a late collection cannot refresh goals that are
  // gone.
  _collectionEnds = {};
  _levelTargets->ClearLevelTargets();
  DisableBoosterHighlight();
  for (Node* button : _preLevelBoosterButtons->Children()) {
    button->Get<BaseBoosterButton>().Highlight(false, false);
  }
  _inGameSettings->Hide();
  _gameEndAnimation->HideAnimation();
}

// The screen counts on its own target, so a shown goal changes when the collection animation ends.
void JellyGameplayScreen::OnTargetCollected(JellyTargetTypes targetType) {
  _currentLevelTarget.Collect(targetType);
  _levelTargets->RefreshLevelTargetGoals(_currentLevelTarget);
}

// Any call while the blocker is up closes the highlight, even for another booster: with the hammer
// open, a call for the shuffle closes the hammer and opens nothing.
void JellyGameplayScreen::ToggleBoosterHighlight(Booster booster) {
  auto* button = FindButton<BoosterButton>(*_boosterButtons, booster);
  if (_touchBlocker->IsActive() || !button) return DisableBoosterHighlight();
  PrepareSelectedBoosterInfoScreen(*button, booster);
  _touchBlocker->SetActive(true);
  button->Highlight(true, false);
}

// The shuffle gets its own button and the dim; the other boosters get the spotlight on the board.
void JellyGameplayScreen::PrepareSelectedBoosterInfoScreen(BoosterButton& button, Booster booster) {
  _boosterHeader->Show(button);
  if (booster != Booster::Shuffle) return SetBoardSpotlight(true);
  _shuffleButton->SetActive(true);
  FadeDim(1, kBoosterFadeSeconds);
}

void JellyGameplayScreen::DisableBoosterHighlight() {
  // The shuffle never had the overlay, and its tutorial switches that on just before it closes the header.
  if (!_shuffleButton->IsActive()) SetBoardSpotlight(false);
  // Switched off after the check above, which reads it to tell whether the shuffle was open.
  _shuffleButton->SetActive(false);
  _boosterHeader->Hide();
  _touchBlocker->SetActive(false);
  FadeDim(0, kBoosterFadeSeconds);
  for (Node* button : _boosterButtons->Children()) button->Get<BoosterButton>().Highlight(false, false);
}

void JellyGameplayScreen::SetBoostersAvailable(bool available) {
  // Also stops a return that still waits for its delay. If the boosters come back at 0 s and are
  // taken away at 0.2 s, the old tween would otherwise turn touches on at 0.4 s.
  _boostersFade.Kill();
  _preLevelBoosterButtons->SetTouchable(available);
  if (!available) {
    _boosterButtons->SetTouchable(false);
    _boostersFade = Tweens::Fade(*_boosterButtons, 0, kBoosterFadeSeconds);
    return;
  }
  // A booster takes touches only once it begins to show, so that no tap arms one that cannot be seen.
  _boostersFade = Tweens::Fade(*_boosterButtons, 1, kBoosterFadeSeconds)
                      .SetDelay(kBoostersReturnDelaySeconds)
                      .OnStart([this] { _boosterButtons->SetTouchable(true); });
}

void JellyGameplayScreen::SetBoardSpotlight(bool on) {
  if (!_gameManager) return;
  auto& helper = _gameManager->GetGameplayTutorialUIHelper();
  helper.SetTutorialOverlayActive(on);
  helper.ChangeOverlayZ(false);
  _gameManager->SpawnerManager().GetNode().SetSorting(on ? std::optional(LevelSorting::kBehindOverlay)
                                                         : std::nullopt);
}

// The old fade is killed first, so that two do not drive the same alpha. The tween is returned for
// the caller to set its ease.
Tween JellyGameplayScreen::FadeDim(float alpha, float seconds) {
  _dimFade.Kill();
  return _dimFade = Tweens::Fade(*_dim, alpha, seconds);
}

// Sets the given state instead of flipping it, and opens no header. It shares the blocker with
// `ToggleBoosterHighlight`, which therefore closes when called while this is on.
void JellyGameplayScreen::ToggleInGameBoosterTutorialHighlight(Booster booster, bool toggle) {
  if (auto* button = FindButton(*_boosterButtons, booster)) {
    _touchBlocker->SetActive(toggle);
    button->Highlight(toggle, true);
  }
}

void JellyGameplayScreen::TogglePreGameBoosterTutorialHighlight(Booster booster, bool toggle) {
  if (auto* button = FindButton(*_preLevelBoosterButtons, booster)) button->Highlight(toggle, true);
}

Vec2 JellyGameplayScreen::GetInGameBoosterButtonPosition(Booster booster) const {
  return PositionOf(FindButton(*_boosterButtons, booster));
}

Vec2 JellyGameplayScreen::GetPreGameBoosterButtonPosition(Booster booster) const {
  return PositionOf(FindButton(*_preLevelBoosterButtons, booster));
}

// The dim is full while the targets play in the centre. On a show it then fades alongside the
// widgets, as nothing waits for it; on a hide it stays full.
Task<> JellyGameplayScreen::ToggleGameplayScreenComponentsVisibility(bool show, bool animate) {
  _boosterHeader->Hide();
  _dimFade.Kill();
  _dim->SetAlpha(1);
  if (show && animate) Feedback::Play(AudioName::TargetPanelSfx);
  co_await _levelTargets->AnimateTargetsCenterScreen(GetNode().WorldPosition());
  if (show) FadeDim(0, animate ? kIntroFadeSeconds : 0).SetEase(Ease::InOutQuad);
  // Inactive widgets are included, so that those switched off at the moment are animated too.
  const auto widgets = GetNode().FindAllInChildren<IScreenComponentAnimator>(Search::IncludeInactive);
  co_await AnimateScreenComponents(widgets, show, animate);
}

// Touches stay off until the next `BindLevel` turns them on.
void JellyGameplayScreen::LockMenu() {
  _inGameSettings->Hide();
  _inGameSettings->GetNode().SetTouchable(false);
}

}  // namespace Tamsel
