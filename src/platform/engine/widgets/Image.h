// Draws a sprite over its node's rectangle, or plain colour when it never had one.
#pragma once

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/widgets/Graphic.h"

namespace Ostrel {

class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  /// The edge that a partial fill grows from. `Width` narrows the sprite, which keeps a bar's round ends.
  enum class FillFrom { Left, Right, Bottom, Top, Width };

  const Sprite* GetSprite() const { return _look.sprite; }
  /// Keeps the node's size. Null draws nothing.
  void SetSprite(const Sprite* sprite);
  /// Throws `DataError` when there is no such sprite.
  void SetSprite(std::string_view name);
  /// Gives the node the sprite's own size.
  void SetNativeSize();
  bool StaysWithinRect() const override { return _look.fit != Fit::Cover; }

  float Fill() const { return _look.fill; }
  void SetFill(float fill);

 protected:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

 private:
  struct Look {
    const Sprite* sprite = nullptr;
    bool plain = true;
    Fit fit = Fit::Stretch;
    Blend blend = Blend::Normal;
    FillFrom fillFrom = FillFrom::Left;
    float fill = 1;
    float borderScale = 1;
  };

  void Draw(const DrawContext& context) override;
  Rect Fitted(Rect rect) const;
  Rect FilledPart() const;

  Look _look;
};

}  // namespace Ostrel
