// A treat that is eaten away layer by layer: the watermelon, the two donuts and the chocolate.
#pragma once

#include "board/view/obstacles/AbstractSpecialJellyObstacle.h"

namespace Tamsel {

/// Its template lists `<layer sprite debris sound>` from the innermost out. The outermost stands for any
/// further hits as well.
class ObstacleMultiLayer : public AbstractSpecialJellyObstacle {
 protected:
  void Configure(const Attributes& attributes) override;
  void Initialize() override { ShowLayer(); }
  Task<> Hit(ObstacleHit hit) override;

 private:
  struct Layer {
    const Sprite* sprite;
    /// What is seen and heard when this layer is the last that a hit breaks.
    std::string debris;
    AudioName sound;
  };

  const Layer& LayerAt(int index) const;
  void ShowLayer();

  std::vector<Layer> _layers;
};

}  // namespace Tamsel
