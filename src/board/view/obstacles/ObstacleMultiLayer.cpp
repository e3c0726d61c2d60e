/*
 * Shows a treat whose sprite, debris and sound are picked by the number of hits left.
 */
#include "board/view/obstacles/ObstacleMultiLayer.h"

#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void ObstacleMultiLayer::Configure(const Attributes& attributes) {
  for (const auto& layer : attributes.Children("layer")) {
    const auto sound = ParseAudioName(layer.RequiredText("sound"));
    _layers.push_back({layer.GetSprite("sprite"), layer.RequiredText("debris"), sound});
  }
  if (_layers.empty()) attributes.Fail("The obstacle needs a layer.");
}

Task<> ObstacleMultiLayer::Hit(ObstacleHit hit) {
  // The count has already dropped here. With three layers and 2 hits left, the debris comes from
  // index 2 and ShowLayer then shows index 1.
  const Layer& broken = LayerAt(HitsLeft());
  BoardEffects::Spawn(Board(), broken.debris, GetNode());
  Feedback::Play(broken.sound, VibrationName::ButtonPress);
  _model->SetActive(!hit.Removed);
  ShowLayer();
  Jolt();
  return {};
}

const ObstacleMultiLayer::Layer& ObstacleMultiLayer::LayerAt(int index) const {
  // With three layers, 5 gives index 2 and -1 gives 0. The list must not be empty, which Configure
  // ensures.
  return _layers[std::clamp<ptrdiff_t>(index, 0, std::ssize(_layers) - 1)];
}

void ObstacleMultiLayer::ShowLayer() { _model->Get<Image>().SetSprite(LayerAt(HitsLeft() - 1).sprite); }

}  // namespace Tamsel
