// Keeps a node gently moving for as long as it shows: spinning, swaying, pulsing or bobbing.
#pragma once

#include "platform/engine/effects/Channel.h"
#include "platform/engine/scene/Component.h"

namespace Ostrel {

class Motion : public Component {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnDisable() override;
  void CopyFrom(const Component& original) override;

 private:
  void OnUpdate() override;

  float _spin = 0, _sway = 0, _pulse = 0, _squash = 0, _bob = 0, _drift = 0, _twinkle = 0;
  float _period = 1, _phase = 0;
  double _time = 0;

  struct Channels {
    Channel move{NodeProperty::Move}, rotation{NodeProperty::Rotation};
    Channel scale{NodeProperty::Scale}, alpha{NodeProperty::Alpha};
  } _channels;
};

}  // namespace Ostrel
