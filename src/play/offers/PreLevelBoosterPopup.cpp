/*
 * Shows the pre-level boosters as buttons that switch on and off, and reports taps to whoever
 * waits for the popup's answer. `Initialize` stores the counts and the lock state and wires the
 * buttons; after that a tap changes `_selection`, redraws its button and answers. The counts are
 * not updated while the popup is open, so a new purchase needs a new popup.
 */
#include "play/offers/PreLevelBoosterPopup.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

namespace {
constexpr float kBubbleRaise = 100;
// One run of the bubble takes 0.05 + 0.2 + 3 + 0.2 = 3.45 seconds.
constexpr float kBubbleDelaySeconds = 0.05f;
constexpr float kBubbleScaleSeconds = 0.2f;
constexpr float kBubbleStaySeconds = 3;
}  // namespace

void PreLevelBoosterPopup::Configure(const Attributes& attributes) {
  _unselectedSprite = attributes.GetSprite("unselected");
  _selectedSprite = attributes.GetSprite("selected");
  _inactiveButtonSprite = attributes.GetSprite("locked");
}

void PreLevelBoosterPopup::Initialize(const std::string& header,
                                      std::map<std::string, int64_t> preGameBoostersCount, bool unlocked) {
  _headerText->SetText(header);
  _counts = std::move(preGameBoostersCount);
  _unlocked = unlocked;
  SelectOnClick("Close", InteractionType::Close);
  SelectOnClick("Backdrop", InteractionType::Close);
  SelectOnClick(*_actionButton, InteractionType::ActionButton);
  for (const PreLevelBooster& booster : kPreLevelBoosters) {
    _selection[booster.Kind] = false;
    // The reference may outlive the loop because `kPreLevelBoosters` is static; a copy made per
    // round would dangle.
    Listen(ButtonOf(booster).Get<Button>().OnClick, [this, &booster] { OnBoosterButtonClicked(booster); });
    ShowState(booster);
  }
  MarkInitialized();
}

std::vector<Button*> PreLevelBoosterPopup::PreLevelBoosterButtons() const {
  std::vector<Button*> buttons;
  buttons.reserve(std::size(kPreLevelBoosters));
  for (const PreLevelBooster& booster : kPreLevelBoosters)
    buttons.push_back(&ButtonOf(booster).Get<Button>());
  return buttons;
}

// While locked, a tap only shows the bubble and gives no answer.
void PreLevelBoosterPopup::OnBoosterButtonClicked(const PreLevelBooster& booster) {
  if (!_unlocked) return ShowInfoBubble(ButtonOf(booster));
  // An id that is missing from the map counts as 0.
  if (_counts[booster.Id()] > 0) {
    _selection[booster.Kind] = !_selection[booster.Kind];
    ShowState(booster);
  }
  // Answers even when none is owned and nothing was switched, which is how the caller learns to
  // offer a pack.
  Select(booster.Interaction);
}

// An unlocked button shows one of three marks: with 3 owned and off, the badge "3"; with 3 owned
// and on, the tick; with none, the plus.
void PreLevelBoosterPopup::ShowState(const PreLevelBooster& booster) {
  const Node& button = ButtonOf(booster);
  const int64_t count = _counts[booster.Id()];
  const bool on = _selection[booster.Kind];
  const Sprite* face = on ? _selectedSprite : _unselectedSprite;
  button.Get<Image>().SetSprite(_unlocked ? face : _inactiveButtonSprite);
  button.At("Icon").SetActive(_unlocked);
  button.At("Lock").SetActive(!_unlocked);
  button.At("Tick").SetActive(on);
  button.At("Plus").SetActive(_unlocked && count <= 0);
  button.At("Badge").SetActive(_unlocked && count > 0 && !on);
  button.At("Badge/Count").Get<Label>().SetText(std::to_string(count));
}

void PreLevelBoosterPopup::ShowInfoBubble(const Node& button) {
  // Stops the run of an earlier tap, which would otherwise go on scaling the bubble and hide it
  // too early.
  _infoBubbleTween.Kill();
  _infoBubble->SetScale(0);
  _infoBubble->SetWorldPosition(button.WorldPosition() + Vec2(0, kBubbleRaise));
  _infoBubble->SetActive(true);
  _infoBubbleTween = Sequence(*this)
                         .AppendInterval(kBubbleDelaySeconds)
                         .Append(Tweens::Scale(*_infoBubble, 1, kBubbleScaleSeconds).SetEase(Ease::OutBack))
                         .AppendInterval(kBubbleStaySeconds)
                         .Append(Tweens::Scale(*_infoBubble, 0, kBubbleScaleSeconds))
                         .AppendCallback([this] { _infoBubble->SetActive(false); });
  _infoBubbleTween.SetIdle();
}

}  // namespace Tamsel
