/*
 * Draws a booster button from its lock and its count. Init and RefreshBooster both store data and
 * then call Redraw, which sets each part anew, so no earlier state lingers.
 */
#include "play/screen/boosters/BoosterButton.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void BoosterButton::Configure(const Attributes& attributes) {
  _boosterName = attributes.Text("title");
  _boosterDescription = attributes.Text("description");
}

void BoosterButton::RefreshBooster(int count) {
  if (_data.IsLocked) return;
  _data.Count = count;
  Redraw();
}

void BoosterButton::Redraw() {
  const bool available = !_data.IsLocked;
  // A button with none left still takes clicks, so the callback can react to the plus.
  _boosterButton->SetInteractable(available);
  _lockedImage->SetActive(!available);
  _boosterIcon->GetNode().SetActive(available);
  // Unlocked, a count of 0 shows the plus and a count of 3 the badge; locked, neither shows.
  _plusImage->SetActive(available && _data.Count <= 0);
  _counterImage->GetNode().SetActive(available && _data.Count > 0);
  _counterText->SetText(std::to_string(_data.Count));
}

void BoosterButton::Highlight(bool highlight, bool isTutorial) {
  BaseBoosterButton::Highlight(highlight, isTutorial);
  _sparkleArea->SetActive(highlight);
}

void BoosterButton::SetSkin(std::string_view badgeSprite, std::string_view textStyle) {
  _counterImage->SetSprite(badgeSprite);
  _counterText->SetStyle(textStyle);
}

}  // namespace Tamsel
