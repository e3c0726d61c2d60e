/*
 * Fills in one reward of a bundle; without a picture the image stays untouched, but the amount is
 * still shown.
 */
#include "home/shop/BundleElement.h"

#include "platform/base/Log.h"

namespace Ostrel {

void TemplateBundleElement::Set(const Sprite* sprite, int64_t amount) {
  if (sprite) {
    _image->SetSprite(sprite);
  } else {
    EngineLog().Warn("Sprite is passed as null for this bundle element");
  }
  _amount->SetText(AmountText(amount));
}

}  // namespace Ostrel
