/*
 * Initialize paints one slot per child of the streak node from the sprites that Configure read,
 * then wires the three buttons and marks the popup ready to open.
 */
#include "ui/dialogs/SuperNovaStreakPopup.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

void SuperNovaStreakPopup::Configure(const Attributes& attributes) {
  _openedSuperNova = attributes.GetSprite("opened");
  _closedSuperNova = attributes.GetSprite("closed");
}

void SuperNovaStreakPopup::Initialize(int winStreak) {
  // With 5 slots, a streak of 7 opens all 5 and flags the last, a streak of 2 flags the second,
  // and a streak of 0 flags none.
  const int slots = static_cast<int>(_streaks->ChildCount()), opened = std::min(winStreak, slots);
  for (int i = 0; i < slots; ++i) {
    const Node& slot = _streaks->Child(i);
    slot.Get<Image>().SetSprite(i < opened ? _openedSuperNova : _closedSuperNova);
    slot.At("Flag").SetActive(i + 1 == opened);
  }
  SelectOnClick("Close", "close");
  SelectOnClick("Backdrop", "close");
  SelectOnClick("Play", "play");
  MarkInitialized();
}

}  // namespace Tamsel
