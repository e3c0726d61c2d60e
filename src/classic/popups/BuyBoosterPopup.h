// Offers one booster for coins. It buys nothing itself.
#pragma once

#include "classic/popups/WalletPopup.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {

// Fills the labels, the picture and the two buttons of an offer from ready-made data, and reports
// the player's choice as one of two values. Initialize sets everything up in one go and marks the
// popup as initialised last, when its buttons already answer.
enum class BuyBoosterInteraction { Buy, Close };

class BuyBoosterPopup : public WalletPopup<BuyBoosterInteraction> {
 public:
  struct PopupData {
    int64_t CoinsAmount = 0;
    std::string BoosterType;
    std::string BoosterInfo;
    // Shown as it comes, after the sprite on the button; it is not compared with CoinsAmount here.
    std::string Cost;
    /// The booster's id; any other text leaves the template's picture.
    std::string SpriteId;
  };

  BuyBoosterPopup() : WalletPopup("[Booster Popup] was not initialized.") {}

  void Initialize(const PopupData& data) {
    ShowCoins(data.CoinsAmount);
    _headerText->SetText(data.BoosterType);
    _infoText->SetText(data.BoosterInfo);
    _buyButtonText->SetText(R"(Buy <sprite="MainMenuAtlas" index=0> )" + data.Cost);
    if (Constants::IsBoosterString(data.SpriteId)) _icon->SetSprite("classic/" + data.SpriteId);
    SelectOnClick("Action", InteractionType::Buy);
    SelectOnClick("Close", InteractionType::Close);
    MarkInitialized();
  }

 private:
  Part<Label> _headerText{this, "Header/Title"};
  Part<Label> _infoText{this, "Info"};
  Part<Label> _buyButtonText{this, "Action/Label"};
  Part<Image> _icon{this, "Booster"};
};

}  // namespace Tamsel::Classic
