/*
 * Adds up the time since the node was enabled and turns it into one sine wave and one steady turn,
 * which drive the node through four channels. A channel is driven only when an amount that feeds
 * it is not zero. Disabling releases all four.
 */
#include "platform/engine/effects/Motion.h"

#include "platform/base/Runtime.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void Motion::Configure(const Attributes& attributes) {
  _spin = attributes.Number("spin");
  _sway = attributes.Number("sway");
  _pulse = attributes.Number("pulse");
  _squash = attributes.Number("squash");
  _bob = attributes.Number("bob");
  _drift = attributes.Number("drift");
  _twinkle = attributes.Number("twinkle");
  _phase = attributes.Number("phase");
  _period = attributes.Number("period", 2);
  if (_period <= 0) attributes.Fail("the period must be above zero");
}

void Motion::OnDisable() {
  for (Channel* channel : {&_channels.move, &_channels.rotation, &_channels.scale, &_channels.alpha})
    channel->Release(GetNode());
  _time = 0;
}

void Motion::CopyFrom(const Component& original) {
  _channels = static_cast<const Motion&>(original)._channels;
}

void Motion::OnUpdate() {
  _time += DeltaTime();
  Node& node = GetNode();
  // The phase counts in periods: with a period of 2 and no phase the wave peaks after 0.5 seconds,
  // and with a phase of 0.25 it starts there.
  const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * (_time / _period + _phase)));
  const auto turned = static_cast<float>(std::fmod(_spin * _time, 360));
  constexpr auto kIdle = Channel::Steps::ByPixels;
  if (_bob != 0 || _drift != 0) _channels.move.Drive(node, {{_drift * wave, _bob * wave}}, kIdle);
  if (_spin != 0 || _sway != 0) _channels.rotation.Drive(node, {{turned + _sway * wave}}, kIdle);
  if (_pulse != 0 || _squash != 0)
    _channels.scale.Drive(node, {{1 + (_pulse - _squash) * wave, 1 + (_pulse + _squash) * wave}}, kIdle);
  // Alpha never rises above 1: a twinkle of 0.4 swings it between 1 and 0.6.
  if (_twinkle != 0) _channels.alpha.Drive(node, {{1 - _twinkle * (1 - wave) / 2}});
}

}  // namespace Ostrel
