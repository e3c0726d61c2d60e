/*
 * Runs a pause menu that slides open over a backdrop and closes again. A press on the gear or the
 * backdrop goes to Toggle, which picks Open or Close by _pauseMenuActive; both wait for the
 * sequence that Animate builds. RestClosed sets the closed state from which the opening tweens
 * start, and Hide uses it to end the menu at once. Entries hand their interaction to the settings
 * manager, whose update event redraws the switches.
 */
#include "play/screen/menu/InGameSettings.h"

#include "platform/engine/tween/Tweens.h"
#include "play/screen/LevelSorting.h"

namespace Tamsel {

namespace {
constexpr float kOpenY = 490, kSlideSeconds = 0.5f, kCloseDelay = 0.1f, kFadeSeconds = 0.4f;
// The entries share one start, and each takes 0.02 s less than the one before: 0.2, 0.18, 0.16 and
// 0.14 s for four. An eleventh entry would be left with no time at all.
constexpr float kEntryDelay = 0.08f, kFirstEntrySeconds = 0.2f, kEntryLeadSeconds = 0.02f;
}  // namespace

void InGameSettings::Initialize() {
  Listen(_settingsButton->OnClick, [this] { OnSettingsButtonClicked(); });
  Listen(_backdropButton->OnClick, [this] { OnSettingsButtonClicked(); });
  _backdropButton->GetNode().SetSorting(LevelSorting::kBackdrop);
  AddEntry("Music", MenuInteraction::ToggleMusic);
  AddEntry("Sfx", MenuInteraction::ToggleSFX);
  AddEntry("Haptic", MenuInteraction::ToggleHaptic);
  AddEntry("Leave", MenuInteraction::LeaveGame);
  // This comes after the entries are added, because it also disables them and scales them to 0.
  RestClosed();
  // Listening starts before the manager is initialized, so an update raised meanwhile is not
  // missed.
  Listen(_settingsManager->OnSettingsUpdated, [this] { ApplySettings(); });
  _settingsManager->Initialize();
}

void InGameSettings::AddEntry(std::string_view name, MenuInteraction toggleType) {
  auto& button = _pauseMenuRect->At(name).Get<Button>();
  _pauseMenuInteractables.push_back({button, toggleType});
  Listen(button.OnClick, [this, toggleType] {
    _settingsManager->OnInteractionInvoked(static_cast<int>(toggleType));
    // Toggle would open a closed menu, so this checks that the call above has not closed it
    // already.
    if (toggleType == MenuInteraction::LeaveGame && _pauseMenuActive) Toggle().Detach();
  });
}

void InGameSettings::Hide() {
  if (!_pauseMenuActive) return;
  // Hide can come in the middle of a motion. The waiting Toggle is cancelled so that its remaining
  // steps do not enable the menu again, and RestClosed gives the gear back its touches in its
  // place.
  CancelTasks();
  _motion.Kill();
  RestClosed();
}

void InGameSettings::OnSettingsButtonClicked() {
  // A press made while a second finger is down is ignored.
  if (TouchInput::Current().TouchCount() <= 1) Toggle().Detach();
}

Task<> InGameSettings::Toggle() {
  // Both buttons are off during the motion, so a second press cannot start another one. The gear
  // comes back here, the backdrop at the end of Open.
  _settingsButton->SetInteractable(false);
  _backdropButton->SetInteractable(false);
  co_await (_pauseMenuActive ? Close() : Open());
  _settingsButton->SetInteractable(true);
}

Task<> InGameSettings::Open() {
  ApplySettings();
  // Set before the motion, so that Hide also works on a menu that is still opening.
  _pauseMenuActive = true;
  _menu->SetSorting(LevelSorting::kOpenMenu);
  _backdropButton->GetNode().SetActive(true);
  _pauseMenuRect->SetActive(true);
  co_await Animate(true);
  _backdropButton->SetInteractable(true);
  SetEntriesEnabled(true);
}

Task<> InGameSettings::Close() {
  SetEntriesEnabled(false);
  // _pauseMenuActive stays true until RestClosed, so Hide can cut the closing short.
  co_await Animate(false);
  RestClosed();
}

Sequence InGameSettings::Animate(bool opening) {
  const Ease ease = opening ? Ease::OutBack : Ease::InBack;
  // One number serves as the backdrop's alpha, the entries' scale and the share of kOpenY: 1 gives
  // a height of 490, 0 leads back to 0.
  const float shown = opening ? 1 : 0;
  _motion = Sequence(*this)
                .Insert(0, Tweens::Fade(_backdropButton->GetNode(), shown, kFadeSeconds))
                .Insert(opening ? 0 : kCloseDelay,
                        Tweens::MoveY(*_pauseMenuRect, shown * kOpenY, kSlideSeconds).SetEase(ease));
  const size_t count = _pauseMenuInteractables.size();
  for (size_t i = 0; i < count; ++i) {
    // Closing runs from the last entry to the first, so of four entries the last takes 0.2 s and
    // the first 0.14 s.
    Node& entry = _pauseMenuInteractables[opening ? i : count - 1 - i].EntryButton->GetNode();
    const float seconds = kFirstEntrySeconds - kEntryLeadSeconds * static_cast<float>(i);
    _motion.Insert(kEntryDelay, Tweens::Scale(entry, shown, seconds).SetEase(ease));
  }
  return _motion;
}

void InGameSettings::RestClosed() {
  _pauseMenuActive = false;
  _menu->SetSorting(std::nullopt);
  _settingsButton->SetInteractable(true);
  _backdropButton->GetNode().SetAlpha(0);
  _backdropButton->GetNode().SetActive(false);
  _pauseMenuRect->SetPosition(Vec2(0));
  _pauseMenuRect->SetActive(false);
  SetEntriesEnabled(false);
  for (const auto& entry : _pauseMenuInteractables) entry.EntryButton->GetNode().SetScale(0);
}

void InGameSettings::SetEntriesEnabled(bool enabled) {
  for (const auto& entry : _pauseMenuInteractables) entry.EntryButton->SetInteractable(enabled);
}

void InGameSettings::ApplySettings() {
  for (const auto& entry : _pauseMenuInteractables) {
    const std::string_view setting = InGameSettingsManager::SettingOf(entry.ToggleType);
    // The entry that leaves the game has no setting, and so no "Off" mark to update.
    if (setting.empty()) continue;
    entry.EntryButton->GetNode().At("Off").SetActive(!AbstractSettingsManager::IsOn(setting));
  }
}

}  // namespace Tamsel
