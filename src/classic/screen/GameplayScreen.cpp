/*
 * Runs the parts of the level screen: goals, spawner, moves, booster buttons, pause menu and
 * effects. `Refresh` prepares an attempt by cancelling leftover tasks, clearing the parts, filling
 * them from the attempt's data and applying the skin of its difficulty. Booster presses leave
 * through the attempt's callback, while `_highlightedBooster` holds the current selection and is
 * empty when there is none. `Lock` ends that selection and shuts the pause menu, and both hiding
 * and refreshing pass through it.
 */
#include "classic/screen/GameplayScreen.h"

#include "core/Constants.h"
#include "core/feedback/Feedback.h"
#include "events/model/EventsSystem.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

namespace {
constexpr std::pair<std::string_view, AudioName> kSelectionSounds[] = {
    {Constants::FILL_BLOCK_POWERUP, AudioName::FillerSelectedSfx},
    {Constants::FILL_ROW_POWERUP, AudioName::RowFillerSelectedSfx},
    {Constants::FILL_COLUMN_POWERUP, AudioName::ColumnFillerSelectedSfx},
    {Constants::SPAWN_STARS_POWERUP, AudioName::ThreeStarsSelectedSfx},
};

Color ComboColor(int comboCount) {
  constexpr int kGreatCombo = 4, kHugeCombo = 7;
  // Combos up to 3 get the first colour, 4 to 6 the second, and 7 or more the third.
  return Color::FromRgb(comboCount < kGreatCombo ? 0xf8b201 : comboCount < kHugeCombo ? 0xf86401 : 0xac5cfe);
}
}  // namespace

// Has to run before the first refresh, which looks up the skin by the name of the difficulty.
void GameplayScreen::Configure(const Attributes& attributes) {
  for (const Attributes& skin : attributes.Children("skin"))
    _gameplaySkins.emplace(skin.RequiredText("difficulty"), skin);
}

void GameplayScreen::Initialize() {
  BaseScreen::Initialize();
  _pauseMenu->Initialize();
  Listen(_boostersFade->OnClick, [this] {
    // As a second press of its button, which puts a filler away. The stars cannot be called back.
    const std::string booster = _highlightedBooster;
    // Passes a copy, so the id stays intact even if the press clears `_highlightedBooster`
    // meanwhile.
    if (!booster.empty() && booster != Constants::SPAWN_STARS_POWERUP) _onBoosterPressed(booster);
  });
  // Detached, so initialization does not wait for the warm-up.
  PrewarmLevelEndAnimation().Detach();
}

Task<> GameplayScreen::PrewarmLevelEndAnimation() {
  constexpr float kFadeOutSeconds = 2;
  co_await _gameEndAnimation->ShowAnimation({}, /*prewarm=*/true);
  co_await IdleDelay(kFadeOutSeconds);
  _gameEndAnimation->HideAnimation();
}

// `Refresh` is no coroutine: it does its work when called, so the screen is filled before the base
// class starts to show it.
Task<> GameplayScreen::Show(ViewData data) { return WhenAll({Refresh(data), BaseScreen::Show(data)}); }

Task<> GameplayScreen::Refresh(ViewData data) {
  const auto* attempt = ViewDataAs<GameplayScreenViewData>(data);
  // Without data of an attempt the screen stays as it is.
  if (!attempt) return {};
  // The warm-up of the fireworks may still be running behind the first level.
  CancelTasks();
  // A warm-up left running would finish its delay and hide the animation during the new attempt.
  _gameEndAnimation->CancelTasks();
  // Also locks the pause menu, so the menu must be made touchable after this call, not before.
  HideScreenComponents();
  _pauseMenu->GetNode().SetTouchable(true);
  _levelTargets->Initialize();
  _levelTargets->CreateLevelTargetGoal(attempt->Goals);
  ShowMovesLeft(attempt->MovesLeft);
  _onBoosterPressed = attempt->OnBoosterPressed;
  // Carries the new attempt's callback to the buttons; the counts are set afterwards.
  for (const auto& [id, unlocked] : attempt->Unlocked)
    GetBoosterButton(id).Init(
        {.BoosterType = id, .IsLocked = !unlocked, .OnButtonClicked = _onBoosterPressed});
  ShowBoosterCounts(attempt->Boosters);
  SetGameplayScreenSkin(attempt->Difficulty);
  return {};
}

Task<> GameplayScreen::Hide() {
  HideScreenComponents();
  return BaseScreen::Hide();
}

void GameplayScreen::HideScreenComponents() {
  _spawnerManager->ClearSpawnerManager();
  _levelTargets->ClearLevelTargets();
  _gameEndAnimation->HideAnimation();
  Lock();
}

void GameplayScreen::Lock() {
  DisableBoosterHighlight();
  _pauseMenu->Hide();
  _pauseMenu->GetNode().SetTouchable(false);
}

void GameplayScreen::SetGameplayScreenSkin(LevelDifficulty difficulty) {
  // `at` throws when no skin was configured for the difficulty.
  const GameplayScreenSkin& skin = _gameplaySkins.at(std::string(ToString(difficulty)));
  const Node& root = GetNode();
  root.At("Background").Get<Image>().SetSprite(skin.BackgroundSprite);
  root.At("Tray").Get<Image>().SetSprite(skin.TraySprite);
  for (const char* card : {"Moves", "Targets"}) {
    root.At(card).Get<Image>().SetSprite(skin.ContainerSprite);
    root.At(card).At("Tab").Get<Image>().SetSprite(skin.ContainerHeaderSprite);
  }
  root.At("Moves/Heading").Get<Label>().SetStyle(skin.FillTextStyle);
  _movesLeftText->SetStyle(skin.MovesTextStyle);
  _levelTargets->SetTextSkin(skin.FillTextStyle, skin.OutlineTextStyle);
  _spawnerManager->SetSkin(skin.CardsSprite);
  // Expects every child of this node to carry a `BoosterButton`.
  for (Node* button : _boosterButtons->Children())
    button->Get<BoosterButton>().SetSkin(skin.BoosterIconCountBgSprite, skin.OutlineTextStyle);
}

Task<> GameplayScreen::ToggleGameplayScreenComponentsVisibility(bool show, bool animate) {
  // Includes inactive nodes, so that components hidden earlier can be found and shown again.
  return AnimateScreenComponents(
      GetNode().FindAllInChildren<IScreenComponentAnimator>(Search::IncludeInactive), show, animate);
}

Task<> GameplayScreen::ShowRewards(int baseCoinReward) {
  _spawnerManager->ClearSpawnerManager();
  _levelTargets->ClearLevelTargets();
  return _levelTargets->ShowRewardOnTargets(baseCoinReward);
}

BoosterButton& GameplayScreen::GetBoosterButton(const std::string& boosterName) const {
  return _boosterButtons->At(boosterName).Get<BoosterButton>();
}

void GameplayScreen::ShowBoosterCounts(const BoosterCounts& counts) {
  for (Node* button : _boosterButtons->Children()) {
    // The nodes are named after the booster ids. A booster missing from the counts shows 0.
    const auto count = counts.find(button->Name());
    button->Get<BoosterButton>().RefreshBooster(count == counts.end() ? 0 : static_cast<int>(count->second));
  }
}

void GameplayScreen::ToggleBoosterHighlight(const std::string& boosterName, bool explain) {
  // While a booster is selected, a press on any button only clears the selection. Going from the
  // row filler to the column filler therefore takes two presses.
  if (!_highlightedBooster.empty()) return DisableBoosterHighlight();
  for (const auto& [id, sound] : kSelectionSounds) {
    if (id == boosterName) Feedback::Play(sound, VibrationName::ButtonPress);
  }
  BoosterButton& button = GetBoosterButton(boosterName);
  _highlightedBooster = boosterName;
  if (explain) _boosterHeader->Show(button);
  button.Highlight(true, false);
  FadeBoosters(true);
}

void GameplayScreen::DisableBoosterHighlight() {
  // Makes repeated calls harmless, which `Lock` relies on as it calls this whether or not a
  // booster is selected.
  if (_highlightedBooster.empty()) return;
  // Empties the selection before the button is updated, while the old id still serves to find it.
  GetBoosterButton(std::exchange(_highlightedBooster, {})).Highlight(false, false);
  _boosterHeader->Hide();
  FadeBoosters(false);
}

void GameplayScreen::FadeBoosters(bool dimmed) {
  constexpr float kFadeSeconds = 0.15f;
  Node& fade = _boostersFade->GetNode();
  // The fade takes touches only while dimmed; otherwise it would lie in the way even when
  // transparent.
  fade.SetTouchable(dimmed);
  // Stops a fade still under way, so that two tweens do not pull the same node in opposite
  // directions.
  Tweens::Kill(fade);
  Tweens::Fade(fade, dimmed ? 1 : 0, kFadeSeconds);
}

void GameplayScreen::PlayComboAnimation(Vec2 position, int comboCount) {
  constexpr float kShownSeconds = 0.6f;
  Node& combo = _comboTextAnimator->GetNode();
  combo.SetWorldPosition(position);
  combo.SetActive(true);
  _comboText->SetText(fmt::format("+{0}", comboCount));
  _comboText->SetColor(ComboColor(comboCount));
  _comboTextAnimator->Play("ComboEnter");
  // Stops the timer of the previous combo. If a second one came 0.4 seconds after the first, the
  // old timer would hide it after just 0.2 seconds.
  _comboEnd.Kill();
  _comboEnd = Tweens::After(combo, kShownSeconds, [&combo] { combo.SetActive(false); });
}

void GameplayScreen::OnBoardItemCollected(const BoardItem& item) {
  const IGameplayEvent* event =
      GetSystem<EventsSystem>().GetGameplayEventById(LiveEventId::block_collection_event);
  // Counts regular items only, and only while the event exists and is in progress.
  if (event && event->IsEventInProgress() && item.Data().HasCategory(BoardItemCategory::Regular))
    ShowFloatingBlockCounter(item.GetNode().WorldPosition());
}

void GameplayScreen::ShowFloatingBlockCounter(Vec2 position) {
  constexpr float kScale = 1.01f, kGrowSeconds = 0.5f, kOvershoot = 4;
  constexpr float kRise = 0.63f * kWorldUnit, kRiseSeconds = 1.01f, kFadeDelay = 0.62f, kFadeSeconds = 0.2f;
  Node& counter = GetNode().Instantiate("classic/level/FloatingBlockCounter");
  counter.SetWorldPosition(position);
  // Growth and rise start together. The fade runs from 0.62 to 0.82 seconds, but the node lives
  // until the rise ends at 1.01, when it destroys itself.
  Sequence(counter)
      .Insert(0, Tweens::Scale(counter, kScale, kGrowSeconds).SetEase(Ease::OutBack, kOvershoot))
      .Insert(0, Tweens::MoveBy(counter, {0, kRise}, kRiseSeconds))
      .Insert(kFadeDelay, Tweens::Fade(counter, 0, kFadeSeconds))
      .OnComplete([&counter] { counter.Destroy(); })
      .SetIdle();
}

}  // namespace Tamsel::Classic
