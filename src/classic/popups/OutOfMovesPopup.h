// Offers extra moves for coins, perhaps with a booster. It buys nothing itself.
#pragma once

#include "classic/popups/WalletPopup.h"

namespace Tamsel::Classic {

// Fills its labels and click targets from one `PopupData`, then leaves the player's choice,
// `Refill` or `Close`, for the caller to act on. `Initialize` sets the first coin amount; while
// the popup is open, the inherited wallet observer can replace it.
class OutOfMovesPopup : public WalletPopup<RefillInteraction> {
 public:
  struct PopupData {
    // Stays at -1 until the caller sets it, in which case `ShowCoins` logs an error instead of
    // printing it.
    int64_t CoinsAmount = -1;
    std::string PurchasePrice;
    int64_t MovesCount = 0;
    bool IncludesBooster = false;
  };

  OutOfMovesPopup() : WalletPopup("[Out of moves Popup] was not initialized.") {}

  void Initialize(const PopupData& data) {
    ShowCoins(data.CoinsAmount);
    _movesWithBooster->SetActive(data.IncludesBooster);
    _movesOnly->SetActive(!data.IncludesBooster);
    _infoText->SetText(fmt::format("Add <color=red>{0}</color> moves to continue", data.MovesCount));
    _buyButtonText->SetText(R"(Play On<sprite="MainMenuAtlas" index=0> )" + data.PurchasePrice);
    SelectOnClick("Action", InteractionType::Refill);
    SelectOnClick("Close", InteractionType::Close);
    MarkInitialized();
  }

 private:
  Part<Node> _movesWithBooster{this, "MovesWithBooster"};
  Part<Node> _movesOnly{this, "MovesOnly"};
  Part<Label> _infoText{this, "Info"};
  Part<Label> _buyButtonText{this, "Action/Label"};
};

}  // namespace Tamsel::Classic
