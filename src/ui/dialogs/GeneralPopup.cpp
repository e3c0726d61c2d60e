/*
 * Turns one data record into a dialog: size, texts, buttons, icon and closing behaviour. The
 * template's sizes and icons are read into maps by Configure, and Initialize looks them up, so
 * configuring has to come first. Since the dialog can be filled again, visibility is set both ways
 * and old click handlers are dropped.
 */
#include "ui/dialogs/GeneralPopup.h"

#include "platform/base/Strings.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

namespace {
constexpr float kSingleButtonWidth = 600, kPairedButtonWidth = 404;

// An empty caption hides the button. Only the width changes; the height is kept.
void SetUpAction(Node& button, const std::string& caption, float width) {
  button.SetActive(!caption.empty());
  button.SetSize({width, button.Size().y});
  button.At("Label").Get<Label>().SetText(caption);
}
}  // namespace

void GeneralPopup::Configure(const Attributes& attributes) {
  using enum GeneralPopupSize;
  for (const Attributes& size : attributes.Children("size")) {
    // With emplace the first entry for a size stays, and a later duplicate is ignored.
    _popupSizes.emplace(size.Choice("name", Medium, {{"Small", Small}, {"Medium", Medium}, {"Large", Large}}),
                        size.Vector("value"));
  }
  for (const Attributes& icon : attributes.Children("icon")) {
    _iconsList.emplace(ToLower(icon.RequiredText("name")), icon.GetSprite("sprite"));
  }
}

void GeneralPopup::Initialize(const PopupData& data) {
  // A size that the template does not list leaves the content as large as it was.
  if (_popupSizes.contains(data.PopupSize)) Content().SetSize(_popupSizes.at(data.PopupSize));
  _header->SetActive(!data.HeaderText.empty());
  _headerText->SetText(data.HeaderText);
  _informationText->GetNode().SetActive(!data.InformationText.empty());
  _informationText->SetText(data.InformationText);
  SetUpButtons(data);
  SetUpIcon(data);
  SetShowBackdrop(data.ShowBackdrop);
  SetDestroyOnClose(data.DestroyOnClose);
  MarkInitialized();
}

void GeneralPopup::SetUpButtons(const PopupData& data) {
  // Two captions give two buttons of 404, while a single one gets 600.
  const bool paired = !data.ActionButton1Text.empty() && !data.ActionButton2Text.empty();
  const float width = paired ? kPairedButtonWidth : kSingleButtonWidth;
  SetUpAction(_action1->GetNode(), data.ActionButton1Text, width);
  SetUpAction(_action2->GetNode(), data.ActionButton2Text, width);
  _close->GetNode().SetActive(data.HasExitButton);

  auto& backdrop = Backdrop().Get<Button>();
  // Without this, a second Initialize would add handlers to those of the first.
  ClearClickHandlers();
  SelectOnClick(*_action1, InteractionType::Action1);
  SelectOnClick(*_action2, InteractionType::Action2);
  SelectOnClick(*_close, InteractionType::Close);
  SelectOnClick(backdrop, InteractionType::BackDropClose);
  // The backdrop's handler is attached either way, but it can be tapped only when there is an exit
  // button.
  backdrop.SetInteractable(data.HasExitButton);
}

void GeneralPopup::SetUpIcon(const PopupData& data) {
  _icon->GetNode().SetActive(!data.IconName.empty());
  _mascot->SetActive(data.IconName.empty());
  if (data.IconName.empty()) return;
  _iconCountText->GetNode().SetActive(data.IconCount >= 1);
  _iconCountText->SetText(std::to_string(data.IconCount));
  // Both sides are in lower case, so "Coin" finds "coin". An unknown name is logged, and the image
  // keeps the sprite it had.
  if (const auto found = _iconsList.find(ToLower(data.IconName)); found != _iconsList.end()) {
    _icon->SetSprite(found->second);
  } else {
    EngineLog().Error("Couldn't find icon: {} in the IconsList", data.IconName);
  }
}

}  // namespace Ostrel
