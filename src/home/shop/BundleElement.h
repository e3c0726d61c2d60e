// One reward of a bundle's card: a picture and an amount.
#pragma once

#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Ostrel {

class TemplateBundleElement : public Component {
 public:
  void Set(const Sprite* sprite, int64_t amount);

 protected:
  virtual std::string AmountText(int64_t amount) const { return std::to_string(amount); }

 private:
  Part<Image> _image{this};
  Part<Label> _amount{this};
};

}  // namespace Ostrel

namespace Tamsel {

class BundleElement : public TemplateBundleElement {
 protected:
  std::string AmountText(int64_t amount) const override { return "x" + std::to_string(amount); }
};

}  // namespace Tamsel
