// The banner that tells what the armed booster does.
#pragma once

#include "play/screen/boosters/BoosterButton.h"

namespace Tamsel {

/// On the template "play/BoosterInfoHeader".
class BoosterInfoHeader : public Component {
 public:
  void Show(const BoosterButton& button);
  void Hide() { GetNode().SetActive(false); }

 private:
  Part<Image> _icon{this, "Icon"};
  Part<Label> _name{this, "Name"};
  Part<Label> _description{this, "Description"};
};

}  // namespace Tamsel
