// The button of an in-game booster: locked, in stock with its count, or out of stock with a plus.
#pragma once

#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"
#include "play/screen/boosters/BaseBoosterButton.h"

namespace Tamsel {

/// On the template "play/BoosterButton".
class BoosterButton : public BaseBoosterButton {
 public:
  /// A locked button ignores it.
  void RefreshBooster(int count) override;
  void Highlight(bool highlight, bool isTutorial) override;
  /// The count badge's sprite and its label's style.
  void SetSkin(std::string_view badgeSprite, std::string_view textStyle);

  const Sprite* BoosterIcon() const { return _boosterIcon->GetSprite(); }
  const std::string& BoosterName() const { return _boosterName; }
  const std::string& BoosterDescription() const { return _boosterDescription; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Redraw() override;

  Part<Image> _boosterIcon{this, "Icon"};
  Part<Node> _lockedImage{this, "Locked"};
  Part<Image> _counterImage{this, "Badge"};
  Part<Label> _counterText{this, "Count"};
  Part<Node> _plusImage{this, "Plus"};
  Part<Node> _sparkleArea{this, "Sparkles"};
  std::string _boosterName, _boosterDescription;
};

}  // namespace Tamsel
