/*
 * Copies icon, name and description from the given button, then shows the banner already filled
 * in.
 */
#include "play/screen/boosters/BoosterInfoHeader.h"

namespace Tamsel {

void BoosterInfoHeader::Show(const BoosterButton& button) {
  _icon->SetSprite(button.BoosterIcon());
  _name->SetText(button.BoosterName());
  _description->SetText(button.BoosterDescription());
  GetNode().SetActive(true);
}

}  // namespace Tamsel
