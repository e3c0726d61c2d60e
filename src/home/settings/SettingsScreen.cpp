#include "home/settings/SettingsScreen.h"

#include "platform/engine/tween/Tweens.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Tamsel {

namespace {
using enum SettingsManager::SettingsInteractionsIDs;

struct SettingsButton {
  const char* node;
  SettingsManager::SettingsInteractionsIDs id;
  /// What a switch shows; null for a plain button.
  const char* setting = nullptr;
};

constexpr SettingsButton kButtons[] = {
    {"MusicButton", MusicButton, SettingsManager::kMusic},
    {"SfxButton", SfxButton, SettingsManager::kSfx},
    {"HapticButton", HapticButton, SettingsManager::kHaptic},
    {"Notification", Notification, SettingsManager::kNotifications},
    {"UsernameButton", UsernameButton},
    {"IDButton", IDButton},
    {"RateUsButton", RateUsButton},
    {"SupportButton", SupportButton},
    {"ToSButton", ToSButton},
    {"PrivacyPolicyButton", PrivacyPolicyButton},
    {"DeleteButton", DeleteButton},
};
}  // namespace

void SettingsScreen::Initialize() {
  TabScreen::Initialize();
  for (const SettingsButton& button : kButtons) {
    Listen(GetNode().At(button.node).Get<Button>().OnClick,
           [this, id = button.id] { _settingsManager->OnInteractionInvoked(static_cast<int>(id)); });
  }
  Listen(_idButton->Get<Button>().OnClick, [this] { OnTextCopy(); });
  Listen(_settingsManager->OnSettingsUpdated, [this] { ApplySettings(); });
  _settingsManager->Initialize();
}

Task<> SettingsScreen::Show(ViewData data) {
  // The in-level menu may have flipped a switch meanwhile.
  ApplySettings();
  return TabScreen::Show(std::move(data));
}

void SettingsScreen::ApplySettings() {
  for (const SettingsButton& button : kButtons) {
    if (!button.setting) continue;
    auto& toggle = GetNode().At(button.node).Get<ToggleSwitch>();
    // One that was just tapped is still sliding to the right side.
    if (const bool on = SettingsManager::IsOn(button.setting); on != toggle.IsOn()) toggle.SetOn(on);
  }
  _playerNameText->SetPlainText(SettingsManager::Setting(SettingsManager::kUsername));
}

/// The note rises beside the button, in the room that the name leaves free, so that it crosses no text.
void SettingsScreen::OnTextCopy() {
  constexpr float kGap = 30, kRise = 50, kFadeSeconds = 0.5f;
  const Rect button = _idButton->WorldRect();
  _copiedSequence.Kill();
  _copiedNote->SetWorldPosition({button.max.x + kGap + _copiedNote->Size().x / 2, button.Center().y - kRise});
  _copiedNote->SetAlpha(0);
  _copiedSequence =
      Sequence(*this)
          .Insert(0, Tweens::MoveBy(*_copiedNote, {0, kRise}, 2 * kFadeSeconds).SetEase(Ease::OutBack))
          .Insert(0, Tweens::Fade(*_copiedNote, 1, kFadeSeconds))
          .Insert(kFadeSeconds, Tweens::Fade(*_copiedNote, 0, kFadeSeconds));
}

}  // namespace Tamsel
