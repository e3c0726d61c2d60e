// The result of a classic level or round: its rewards, or the lives that are left.
#pragma once

#include "platform/backend/records/EnergyRecord.h"
#include "platform/engine/widgets/Label.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel::Classic {

// Carries the outcome of a level into a popup that answers with `ActionButton` or `Close`. One
// action button serves both outcomes, labelled Continue or Retry, so the answer alone does not
// tell the caller which of the two was meant.
enum class WinLoseInteraction { ActionButton, Close };

class WinLosePopup : public AnimatedPopup<WinLoseInteraction> {
 public:
  using InteractionType = WinLoseInteraction;

  struct PopupData {
    bool HasWon = false;
    int LevelNumber = 0;
    int CoinsReward = 0;
    int RoundNumber = 0;
    // Copied into the popup only after a loss; a win never reads it.
    EnergyRecord LivesEnergy;
    // At 0 the label's parent node is hidden, not just the number.
    int64_t ItemCount = 0;
    bool ShowBackdrop = true;
  };

  WinLosePopup() : AnimatedPopup("[General Popup] was not initialized") {}

  void Initialize(const PopupData& data);

 private:
  void OnUpdate() override;
  void ShowLives();

  Part<Node> _winPanel{this, "WinPanel"};
  Part<Node> _losePanel{this, "LosePanel"};
  Part<Label> _headerText{this, "Header/Title"};
  Part<Label> _actionButtonText{this, "Action/Label"};
  Part<Label> _coinCountText{this, "CoinsReward/Count"};
  Part<Label> _itemCountText{this, "Items/Count"};
  Part<Label> _loseInfoText{this, "LoseInfo"};
  /// Set after a loss.
  std::optional<EnergyRecord> _lives;
};

}  // namespace Tamsel::Classic
